#include "entry/name_check.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "platform/base/text.h"
#include "widgets/GWMessageBox.h"

namespace heartroom {
namespace {

constexpr GW_BUTTON_TYPE kTwoButtons{2002};

bool is_ascii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

/// Cc and Cf: characters that show nothing themselves, and some of them reorder or hide what stands
/// around them.
bool is_control_or_format(char32_t c) {
  const auto category = u_charType(static_cast<UChar32>(c));
  return category == U_CONTROL_CHAR || category == U_FORMAT_CHAR;
}

/// A character that leaves the name as blank as a space would: white space; one drawn as if it
/// were absent (Default_Ignorable_Code_Point: the Hangul fillers, the variation selectors,
/// U+034F); a combining mark (category M), which shows only on a character before it; or the
/// braille cell without dots, drawn blank though no property marks it. A control or format
/// character that is not white space is not blank but illegal.
bool is_blank(char32_t c) {
  constexpr UChar32 kBrailleBlank = 0x2800;
  const auto code_point = static_cast<UChar32>(c);
  if (u_isUWhiteSpace(code_point)) return true;
  if (is_control_or_format(c)) return false;
  return u_hasBinaryProperty(code_point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         (U_GET_GC_MASK(code_point) & U_GC_M_MASK) != 0 || code_point == kBrailleBlank;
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
  // Others see the name too: something in it must show, and nothing in it may hide or turn text.
  const std::u32string characters = stage::code_points(name);
  if (std::ranges::all_of(characters, is_blank)) return kBlankName;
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
