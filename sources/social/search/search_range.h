#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/model/Profile.h"
#include "utils/prelude.h"

namespace heartroom {

/// The range between two typed numbers; none while the lower bound is left empty or at its "0".
/// A zero typed in another way, such as "00", still sets the range. An upper bound that is missing
/// or too low becomes one more than a lower bound above zero.
inline std::optional<SearchRange> search_range(std::string_view from, std::string_view to) {
  if (from.empty() || from == "0") return std::nullopt;
  // Pasted digits can outrun the field's length.
  constexpr int kHighest = 999;
  const int lower = std::min(to_int(from), kHighest);
  const int upper = to_int(to);
  return SearchRange{lower, lower != 0 && upper <= lower ? lower + 1 : upper};
}

}  // namespace heartroom
