#pragma once

#include <functional>
#include <map>
#include <vector>

#include "utils/JsonNode.h"
#include "utils/prelude.h"

namespace heartroom {

/// Base of the data items in a list. A screen may keep one after a reply has replaced the list.
template <typename Item>
class Record : public Object {
 public:
  static Ref<Item> create() { return make<Item>(); }

  /// A new item, filled from the value by one of its reading operations.
  static Ref<Item> read(const JsonNode& value, void (Item::*fill)(const JsonNode&)) {
    Ref<Item> item = create();
    std::invoke(fill, *item, value);
    return item;
  }

  /// One new item per element of the array, in order.
  static std::vector<Ref<Item>> read_all(const JsonNode& array,
                                         void (Item::*fill)(const JsonNode&)) {
    std::vector<Ref<Item>> items;
    for (const JsonNode& element : array.elements()) items.push_back(read(element, fill));
    return items;
  }
};

template <typename Item>
using Records = std::vector<Ref<Item>>;

/// The entry under the key, or an empty one (a null handle, a list without items, 0).
template <typename Key, typename Entry>
const Entry& entry_or_empty(const std::map<Key, Entry>& entries, const Key& key) {
  static const Entry kEmpty{};
  const auto found = entries.find(key);
  return found == entries.end() ? kEmpty : found->second;
}

}  // namespace heartroom
