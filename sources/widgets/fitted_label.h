#pragma once

#include <string>

#include "utils/prelude.h"

namespace heartroom {

/// Below this size a text is hard to read on a phone, so a text that is fitted to its room
/// shrinks no further.
inline constexpr float kLeastFittedTextSize = 18;

/// Gives `label`, a label of one line, the text `pattern` with `name` in the place of its "%s",
/// no wider than `width` as it is shown. A long text shrinks, to `kLeastFittedTextSize` at the
/// least; beyond that the name loses its last characters to an ellipsis, so that the rest of the
/// pattern, which says what the row is about, always shows whole.
void fit_text(Label& label, const std::string& pattern, const std::string& name, float width);

}  // namespace heartroom
