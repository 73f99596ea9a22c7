/*
 * Fills lines one character at a time; when one overflows, it looks back for the nearest allowed
 * break and carries the tail to a new line.
 */
#include "platform/ui/line_breaks.h"

#include <string_view>

namespace stage {
namespace {

constexpr std::u32string_view kNeverStartsLine = U"，。、；：？！」』）》〉～,.;:?!)";
constexpr std::u32string_view kNeverEndsLine = U"「『（《〈(";
constexpr float kWidthTolerance = 0.01f;

bool is_latin(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool may_break_between(char32_t before, char32_t after) {
  return !(is_latin(before) && is_latin(after)) &&
         kNeverStartsLine.find(after) == std::u32string_view::npos &&
         kNeverEndsLine.find(before) == std::u32string_view::npos;
}

/// How many characters stay on a line whose last one does not fit.
std::size_t best_break(const std::u32string& line) {
  for (std::size_t at = line.size() - 1; at > 0; --at) {
    if (may_break_between(line[at - 1], line[at])) return at;
  }
  // With no allowed break, the line is cut before its last character, even if that splits a word.
  return line.size() - 1;
}

}  // namespace

std::vector<std::u32string> break_lines(const std::u32string& text, float width,
                                        const std::function<float(char32_t)>& advance) {
  std::vector<std::u32string> lines(1);
  float used = 0;
  for (const char32_t character : text) {
    if (character == '\r') continue;
    if (character == '\n') {
      lines.emplace_back();
      used = 0;
      continue;
    }
    lines.back() += character;
    used += advance(character);
    const bool fits = width <= 0 || used <= width + kWidthTolerance;
    // A space may hang past the width. A lone character stays even when too wide, so best_break
    // gets at least two and neither half is empty.
    if (fits || character == ' ' || lines.back().size() == 1) continue;
    // With a width of 4 and advances of 1, "ab cd" overflows at the d. The break falls at 3, which
    // leaves "ab " and carries "cd", so used starts again at 2.
    const std::size_t kept = best_break(lines.back());
    std::u32string carried = lines.back().substr(kept);
    lines.back().resize(kept);
    used = 0;
    for (const char32_t moved : carried) used += advance(moved);
    lines.push_back(std::move(carried));
  }
  return lines;
}

}  // namespace stage
