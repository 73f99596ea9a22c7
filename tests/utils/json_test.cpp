/*
 * Pins down how JSON values convert between kinds, how long a node stays valid and what the
 * resource loader makes of files. Wrong kinds, absent keys and unreadable files give defaults, so
 * readers need no checks of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/files.h"
#include "tests/support/StageDriver.h"
#include "utils/TKResourceLoader.h"

namespace heartroom {
namespace {

// A number outside the range of int reads as 0, while as_unsigned wraps: 4294967301 is 2^32 + 5
// and gives 5. Text is not parsed as a number, and reals have no text.
TEST(JsonNode, ReadsEveryKindAsEveryOther) {
  struct Case {
    const char* text;
    int as_int;
    unsigned as_unsigned;
    bool as_bool;
    const char* as_text;
  };
  const Case cases[] = {
      {"null", 0, 0, false, ""},
      {"true", 1, 1, true, ""},
      {"-1", -1, 4294967295, true, "-1"},
      {"3.9", 3, 3, true, ""},
      {"4294967301", 0, 5, true, "4294967301"},
      {"-1e300", 0, 0, true, ""},
      {"\"12\"", 0, 0, false, "12"},
      {"[7]", 0, 0, false, ""},
      {R"({"a":7})", 0, 0, false, ""},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.text);
    const JsonNode value = JsonNode::parse(expected.text).value();
    EXPECT_EQ(value.as_int(), expected.as_int);
    EXPECT_EQ(value.as_unsigned(), expected.as_unsigned);
    EXPECT_EQ(value.as_bool(), expected.as_bool);
    EXPECT_EQ(value.as_text(), expected.as_text);
    // Looking up an absent key or index, even in a plain number, gives a null node that can be
    // searched further.
    EXPECT_TRUE(value["b"]["c"].is_null());
    EXPECT_TRUE(value.at(1).at(0).is_null());
  }
}

TEST(JsonNode, OutlivesTheDocumentThatItCameFrom) {
  // The parsed document is a temporary that is gone after this statement, so the node itself has
  // to keep the data alive.
  const JsonNode inner =
      JsonNode::parse(R"({"a":[{"b":"a text too long for a small buffer"}]})").value()["a"].at(0);
  EXPECT_EQ(inner["b"].as_text(), "a text too long for a small buffer");
}

TEST(TKResourceLoader, ConversionDropsNullsAndKeepsKinds) {
  const StageDriver stage;
  write_file(writable_path("table"), R"(/* note */ {"a":null,"b":[1,null,"x",3.0,true]})");
  const Value converted =
      TKResourceLoader::get_instance().dictionary_with_json(packaged_json(writable_path("table")));
  // Nulls vanish from arrays too, which moves later elements up: 3.0 goes from index 3 to index 2.
  EXPECT_EQ(converted, Value::dictionary({{"b", Value::array({1, "x", 3.0, true})}}));
  EXPECT_EQ(converted["b"].at(2).kind(), Value::Kind::kReal);
}

TEST(TKResourceLoader, AFileThatIsNotJsonReadsAsZero) {
  const StageDriver stage;
  write_file(writable_path("empty"), "");
  write_file(writable_path("comment"), "// nothing else");
  for (const char* name : {"empty", "comment", "missing"}) {
    const JsonNode table = packaged_json(writable_path(name));
    // The result is the integer 0, not null, even for a file that does not exist.
    EXPECT_TRUE(table.is_int() && table.as_int() == 0) << name;
  }
  EXPECT_THAT(stage.log(), testing::HasSubstr("json reader error"));
}

}  // namespace
}  // namespace heartroom
