#include "entry/name_check.h"

#include <algorithm>

#include "platform/base/text.h"
#include "widgets/GWMessageBox.h"

namespace heartroom {
namespace {

constexpr GW_BUTTON_TYPE kTwoButtons{2002};

struct CharacterRange {
  char32_t first, last;
};

bool is_ascii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

bool is_in(const auto& ranges, char32_t c) {
  return std::ranges::any_of(
      ranges, [c](CharacterRange range) { return c >= range.first && c <= range.last; });
}

/// Unicode's White_Space.
bool is_white_space(char32_t c) {
  static constexpr CharacterRange kWhiteSpace[] = {
      {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
      {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};
  return is_in(kWhiteSpace, c);
}

/// Unicode's categories Cc and Cf, as of Unicode 15.1: characters that show nothing themselves,
/// and some of them reorder or hide what stands around them.
bool is_control_or_format(char32_t c) {
  static constexpr CharacterRange kControlOrFormat[] = {
      {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
      {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
      {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
      {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
      {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
      {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}};
  return is_in(kControlOrFormat, c);
}

/// Null when the name's length is fine.
const char* length_complaint(const std::string& name, const NameLimits& limits) {
  if (name.size() <= limits.most_bytes) return nullptr;
  if (std::ranges::all_of(name, is_ascii)) return "昵稱爲不超過16位的字母或數字 , 請重新輸入";
  return limits.limits_chinese_names || std::ranges::any_of(name, is_ascii) ? limits.too_long
                                                                            : nullptr;
}

}  // namespace

std::string complaint_about(const std::string& name, const NameLimits& limits) {
  // Others see the name too: it must show something, and nothing in it may hide or turn text.
  const std::u32string characters = stage::code_points(name);
  if (std::ranges::all_of(characters, is_white_space)) return kBlankName;
  if (const char* complaint = length_complaint(name, limits)) return complaint;
  if (std::ranges::any_of(characters, is_control_or_format)) return kIllegalName;
  return "";
}

bool accept_name(const std::string& name, const NameLimits& limits) {
  log_line("nameChar == %s", name.c_str());
  const std::string complaint = complaint_about(name, limits);
  if (complaint.empty()) return true;
  GWMessageBox::show(complaint,
                     {.type = complaint == kBlankName ? kTwoButtons : GW_BUTTON_TYPE::kNotice});
  return false;
}

}  // namespace heartroom
