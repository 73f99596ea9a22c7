#pragma once

#include <cstddef>
#include <string_view>

// What the text fields accept of a chunk from the input method: always a run of whole characters
// from its start, and nothing when it is refused.

namespace heartroom {

/// Five Chinese characters.
inline constexpr std::size_t kMostShortTextBytes = 15;

/// As much of `chunk` as keeps `text` within `most_bytes`.
std::string_view fitting_part(std::string_view text, std::string_view chunk,
                              std::size_t most_bytes);
/// A name takes ASCII up to 12 bytes, and anything else up to 15.
std::string_view name_part(std::string_view text, std::string_view chunk);
/// An account or a password takes up to 20 letters and digits.
std::string_view credential_part(std::string_view text, std::string_view chunk);

/// Whether the bytes beyond ASCII come in threes, as those of Chinese characters do.
bool is_ascii_or_chinese(std::string_view chunk);
/// A number-only field looks at nothing else, so a chunk such as "12a" is taken whole.
bool begins_with_digit(std::string_view chunk);

}  // namespace heartroom
