/*
 * Reads a packaged file, parses it and can convert the result to the platform's own value type.
 * Failures to read and to parse end alike, in a log line and a node holding 0, so callers get a
 * node either way. The conversion recurses through objects and arrays.
 */
#include "utils/TKResourceLoader.h"

#include <json/value.h>

#include "platform/storage/files.h"
#include "utils/prelude.h"

namespace heartroom {

TKResourceLoader& TKResourceLoader::get_instance() { return shared<TKResourceLoader>(); }

std::optional<std::string> TKResourceLoader::reader_file(const std::string& path) const {
  log_line("file:: %s", path.c_str());
  return read_file(path);
}

JsonNode TKResourceLoader::get_json_data_with_file(const std::string& path) const {
  // An unreadable file becomes an empty text, which parse rejects.
  if (const auto document = JsonNode::parse(reader_file(path).value_or(""))) return *document;
  log_line("TKResourceLoader: json reader error in %s.", path.c_str());
  return JsonNode(Json::Value(0));
}

Value TKResourceLoader::object_with_json(const JsonNode& value) const {
  switch (value.raw().type()) {
    case Json::objectValue: {
      Value dictionary = Value::dictionary();
      // members() has already left out the nulls, so only the array branch tests for them.
      for (const auto& [name, member] : value.members()) {
        dictionary.set(name, object_with_json(member));
      }
      return dictionary;
    }
    case Json::arrayValue: {
      Value array = Value::array();
      for (const JsonNode& element : value.elements()) {
        // Dropping nulls moves later elements forward: [1, null, 2] becomes two items.
        if (Value item = object_with_json(element); !item.is_nothing()) {
          array.append(std::move(item));
        }
      }
      return array;
    }
    case Json::stringValue:
      return value.as_text();
    case Json::booleanValue:
      return value.as_bool();
    case Json::intValue:
    case Json::uintValue:
      return value.as_int();
    case Json::realValue:
      return value.raw().asDouble();
    case Json::nullValue:
      break;
  }
  log_line("TKResourceLoader::object_with_json met a null value.");
  return {};
}

}  // namespace heartroom
