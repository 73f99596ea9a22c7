#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Json {
class Value;
}

namespace heartroom {

/// A read-only place in a JSON document, which it keeps alive.
///
/// Nothing here throws: whatever is missing or of the wrong type reads as null, 0, false, the
/// empty text or an empty list.
class JsonNode {
 public:
  /// A null value.
  JsonNode();
  explicit JsonNode(Json::Value value);

  /// Reads a whole document; comments are allowed. Empty when the text is not JSON.
  static std::optional<JsonNode> parse(std::string_view text);

  bool is_null() const;
  bool is_object() const;
  bool is_array() const;
  /// True for a number written without fraction or exponent that fits an `int`.
  bool is_int() const;

  JsonNode operator[](std::string_view name) const;
  JsonNode at(std::size_t index) const;
  std::vector<JsonNode> elements() const;
  /// The members that are not null, in ascending order of their names.
  std::vector<std::pair<std::string, JsonNode>> members() const;

  /// Fractions are cut off; a number that does not fit reads as 0.
  int as_int() const;
  /// The low 32 bits of a 64-bit number.
  std::uint32_t as_unsigned() const;
  float as_float() const;
  bool as_bool() const;
  /// A text as it stands, or a whole number in decimal.
  std::string as_text() const;
  std::vector<int> as_ints() const;
  std::vector<std::string> as_texts() const;

  const Json::Value& raw() const { return *value_; }

 private:
  JsonNode(const JsonNode& parent, const Json::Value& child) : value_(parent.value_, &child) {}

  std::shared_ptr<const Json::Value> value_;
};

/// One line without spaces, members sorted by name, UTF-8 unescaped, ended by a line feed.
std::string compact_json(const Json::Value& value);

}  // namespace heartroom
