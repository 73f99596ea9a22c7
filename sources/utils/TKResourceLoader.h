#pragma once

#include <optional>
#include <string>

#include "platform/base/Value.h"
#include "utils/JsonNode.h"

namespace heartroom {

/// Reads the JSON files that are packaged with the game.
class TKResourceLoader {
 public:
  static TKResourceLoader& get_instance();

  /// The bytes of the file; empty when it cannot be read.
  std::optional<std::string> reader_file(const std::string& path) const;
  /// The parsed file. One that is missing or damaged gives the integer 0, which has neither
  /// members nor elements.
  JsonNode get_json_data_with_file(const std::string& path) const;

  /// The value as the platform's loosely typed data, without its nulls.
  stage::Value object_with_json(const JsonNode& value) const;
  /// Like `object_with_json`; the names only say what the caller expects.
  stage::Value dictionary_with_json(const JsonNode& value) const { return object_with_json(value); }
  stage::Value array_with_json(const JsonNode& value) const { return object_with_json(value); }
};

/// Short for the loader's `get_json_data_with_file`.
inline JsonNode packaged_json(const std::string& path) {
  return TKResourceLoader::get_instance().get_json_data_with_file(path);
}

}  // namespace heartroom
