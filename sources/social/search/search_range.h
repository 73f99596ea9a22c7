#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/model/Profile.h"
#include "utils/prelude.h"

namespace heartroom {

/// The range between two typed numbers; none without a lower bound. An upper bound that is missing
/// or too low becomes one more than the lower.
inline std::optional<SearchRange> search_range(std::string_view from, std::string_view to) {
  // Pasted digits can outrun the field's length.
  constexpr int kHighest = 999;
  const int lower = std::min(to_int(from), kHighest);
  if (lower == 0) return std::nullopt;
  return SearchRange{lower, std::max(to_int(to), lower + 1)};
}

}  // namespace heartroom
