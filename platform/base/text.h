#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

/// Formats like printf. The pattern must be the program's own, never text from outside.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// The whole number that `text` starts with, held to the range of int; 0 when there is none.
int to_int(std::string_view text);
/// False for the empty text, "0" and "false"; true for anything else.
bool to_bool(std::string_view text);

/// The UTF-8 characters of `text`, each as its own bytes. A stray byte counts as one character.
std::vector<std::string_view> characters(std::string_view text);
/// The longest run of whole characters at the start of `text` that fits in `most_bytes`.
std::string_view cut_to_bytes(std::string_view text, std::size_t most_bytes);
/// The code points of `text`, with a replacement mark for whatever is not UTF-8.
std::u32string code_points(std::string_view text);

}  // namespace stage
