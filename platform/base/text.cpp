/*
 * Formats, parses and splits text. `cut_to_bytes` and `code_points` both build on `characters`,
 * whose pieces cover the input in order and without gaps. Those pieces are views into the input
 * and are valid only as long as it is.
 */
#include "platform/base/text.h"

#include <utf8.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "platform/base/vformat.h"

namespace stage {

std::string vformat(const char* pattern, std::va_list arguments) {
  std::va_list measured;
  // Measuring uses up an argument list, so it gets a copy and `arguments` stays fresh for the
  // second pass.
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, pattern, measured);
  va_end(measured);
  std::string text(std::max(length, 0), '\0');
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  return text;
}

std::string format(const char* pattern, ...) {
  std::va_list arguments;
  va_start(arguments, pattern);
  std::string text = vformat(pattern, arguments);
  va_end(arguments);
  return text;
}

int to_int(std::string_view text) {
  // The copy adds the terminating null that a view may lack.
  const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

bool to_bool(std::string_view text) { return !text.empty() && text != "0" && text != "false"; }

std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> found;
  for (auto start = text.begin(); start != text.end();) {
    // Up to `valid_end` the unchecked decoder is enough. The byte there is taken alone, and the
    // search starts again after it.
    const auto valid_end = utf8::find_invalid(start, text.end());
    while (start != valid_end) {
      const auto first = start;
      utf8::unchecked::next(start);
      found.emplace_back(first, start);
    }
    if (start != text.end()) found.emplace_back(start++, 1);
  }
  return found;
}

std::string_view cut_to_bytes(std::string_view text, std::size_t most_bytes) {
  std::size_t length = 0;
  for (const std::string_view character : characters(text)) {
    // With a limit of 2, a one-byte character and then a two-byte one would make 3, so 1 byte is
    // kept.
    if (length + character.size() > most_bytes) break;
    length += character.size();
  }
  return text.substr(0, length);
}

std::u32string code_points(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string points;
  for (const std::string_view character : characters(text)) {
    const bool valid = utf8::is_valid(character.begin(), character.end());
    points += valid ? utf8::unchecked::peek_next(character.begin()) : kReplacement;
  }
  return points;
}

}  // namespace stage
