#pragma once

#include <functional>
#include <string>
#include <vector>

namespace stage {

/// Splits text at line feeds, and wherever a line would grow past `width` (0 for no limit).
/// Chinese breaks between any two characters, but not before closing punctuation; a Latin word
/// stays whole when it fits on a line.
std::vector<std::u32string> break_lines(const std::u32string& text, float width,
                                        const std::function<float(char32_t)>& advance);

}  // namespace stage
