/*
 * Decides how much of a typed chunk may join a text, counting in bytes. The name and credential
 * rules first refuse unsuitable chunks whole, then let fitting_part cut the rest to the room left.
 */
#include "widgets/text/typing_rules.h"

#include <algorithm>

#include "platform/base/text.h"

namespace heartroom {
namespace {

constexpr std::size_t kMostAsciiNameBytes = 12;
constexpr std::size_t kMostMixedChunkBytes = 14;
constexpr std::size_t kMostCredentialBytes = 20;
constexpr std::size_t kChineseCharacterBytes = 3;

std::size_t bytes_beyond_ascii(std::string_view chunk) {
  // The byte is taken as unsigned because a signed char would be negative from 0x80 up and never
  // be counted.
  return std::ranges::count_if(chunk, [](unsigned char byte) { return byte >= 0x80; });
}

bool is_digit(char byte) { return byte >= '0' && byte <= '9'; }

bool is_letter_or_digit(char byte) {
  return is_digit(byte) || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

}  // namespace

std::string_view fitting_part(std::string_view text, std::string_view chunk,
                              std::size_t most_bytes) {
  // The inner min keeps the unsigned subtraction from wrapping when the text is already over the
  // limit. With 12 bytes of 15 used, 3 remain.
  return stage::cut_to_bytes(chunk, most_bytes - std::min(text.size(), most_bytes));
}

std::string_view name_part(std::string_view text, std::string_view chunk) {
  const std::size_t wide_bytes = bytes_beyond_ascii(chunk);
  if (wide_bytes == 0) {
    if (chunk.size() > kMostAsciiNameBytes) return {};
    return fitting_part(text, chunk, kMostAsciiNameBytes);
  }
  const bool is_mixed = wide_bytes < chunk.size();
  // Fifteen bytes of Chinese alone may pass, but a mixed chunk of fifteen is refused whole, not
  // cut.
  if (is_mixed && chunk.size() > kMostMixedChunkBytes) return {};
  return fitting_part(text, chunk, kMostShortTextBytes);
}

std::string_view credential_part(std::string_view text, std::string_view chunk) {
  if (!std::ranges::all_of(chunk, is_letter_or_digit)) return {};
  return fitting_part(text, chunk, kMostCredentialBytes);
}

bool is_ascii_or_chinese(std::string_view chunk) {
  return bytes_beyond_ascii(chunk) % kChineseCharacterBytes == 0;
}

bool begins_with_digit(std::string_view chunk) { return !chunk.empty() && is_digit(chunk[0]); }

}  // namespace heartroom
