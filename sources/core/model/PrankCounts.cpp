/*
 * Merges prank counts by position: the list [3, 1] over {0, 2, 5, 0} gives {3, 1, 5, 0}, and a
 * fifth element would be ignored.
 */
#include "core/model/PrankCounts.h"

#include <algorithm>

namespace heartroom {

bool PrankCounts::any() const {
  return std::ranges::any_of(counts_, [](int count) { return count > 0; });
}

void PrankCounts::overwrite_with(const JsonNode& list) {
  const std::vector<int> listed = list.as_ints();
  std::copy_n(listed.begin(), std::min(listed.size(), counts_.size()), counts_.begin());
}

}  // namespace heartroom
