/*
 * Converts between `Value` trees and XML property lists by walking the nodes recursively in each
 * direction. Loading parses the text into a libplist tree, turns its nodes into values and frees
 * the tree on return; saving builds such a tree, prints it and hands the text to `write_file`.
 * Node types that are not handled here, such as dates and data, load as an empty value.
 */
#include "platform/storage/property_list.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>

#include "platform/base/Owned.h"
#include "platform/storage/files.h"

namespace stage {
namespace {

using Tree = Owned<void, plist_free>;

// Wraps the libplist functions that answer through a pointer, so that their result can be used
// within an expression.
template <class T>
T scalar(plist_t node, void (*getter)(plist_t, T*)) {
  T value{};
  getter(node, &value);
  return value;
}

Value value_of(plist_t node);

Value dictionary_of(plist_t node) {
  Value dictionary = Value::dictionary();
  const Owned<void, std::free> cursor{scalar(node, plist_dict_new_iter)};
  while (true) {
    char* key = nullptr;
    plist_t item = nullptr;
    // The iterator and each key are allocated by libplist and must be freed here, while the item
    // still belongs to the dictionary. A null item marks the end.
    plist_dict_next_item(node, cursor.get(), &key, &item);
    const Owned<char, std::free> owned_key{key};
    if (!item) return dictionary;
    dictionary.set(key, value_of(item));
  }
}

Value array_of(plist_t node) {
  Value array = Value::array();
  for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i) {
    array.append(value_of(plist_array_get_item(node, i)));
  }
  return array;
}

Value value_of(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
      return scalar(node, plist_get_bool_val) != 0;
    case PLIST_UINT:
      return static_cast<int>(scalar(node, plist_get_uint_val));
    case PLIST_REAL:
      return scalar(node, plist_get_real_val);
    case PLIST_STRING:
      return plist_get_string_ptr(node, nullptr);
    case PLIST_ARRAY:
      return array_of(node);
    case PLIST_DICT:
      return dictionary_of(node);
    default:
      return {};
  }
}

plist_t node_of(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::kFlag:
      return plist_new_bool(value.as_bool());
    case Value::Kind::kInteger:
      // A negative number is widened with its sign and passed as unsigned: -1 becomes 64 set bits,
      // which the cast to int in `value_of` turns back into -1.
      return plist_new_uint(static_cast<std::int64_t>(value.as_int()));
    case Value::Kind::kReal:
      return plist_new_real(value.as_real());
    case Value::Kind::kArray: {
      plist_t array = plist_new_array();
      // The container takes over each node added to it, so freeing the root frees the whole tree.
      for (const Value& item : value.items()) plist_array_append_item(array, node_of(item));
      return array;
    }
    case Value::Kind::kDictionary: {
      plist_t dictionary = plist_new_dict();
      for (const auto& key : value.keys()) {
        plist_dict_set_item(dictionary, key.c_str(), node_of(value[key]));
      }
      return dictionary;
    }
    default:
      return plist_new_string(value.as_text().c_str());
  }
}

}  // namespace

Value read_property_list(const std::string& path) {
  const std::string xml = read_file(path).value_or("");
  // The parser takes a file that was cut off between two entries for a shorter list.
  if (xml.find("</plist>") == std::string::npos) return {};
  // Stays null if parsing fails. A null node has no type, so the result is then an empty value.
  plist_t root = nullptr;
  plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
  const Tree tree{root};
  return value_of(root);
}

Value read_saved_dictionary(const std::string& path) {
  // A file that was never saved is normal, so it is neither logged nor set aside.
  if (!file_exists(path)) return {};
  Value root = read_property_list(path);
  if (root.is_dictionary()) return root;
  set_aside_damaged(path);
  return {};
}

bool write_property_list(const std::string& path, const Value& root) {
  const Tree tree{node_of(root)};
  char* xml = nullptr;
  std::uint32_t length = 0;
  plist_to_xml(tree.get(), &xml, &length);
  const Owned<char, std::free> owned_xml{xml};
  return xml && write_file(path, {xml, length});
}

}  // namespace stage
