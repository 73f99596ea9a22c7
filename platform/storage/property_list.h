#pragma once

#include <string>

#include "platform/base/Value.h"

namespace stage {

/// The root of an XML property list; nothing when the file is missing or damaged.
Value read_property_list(const std::string& path);
/// Like `read_property_list` for a saved dictionary, but a damaged file is also set aside.
Value read_saved_dictionary(const std::string& path);
bool write_property_list(const std::string& path, const Value& root);

}  // namespace stage
