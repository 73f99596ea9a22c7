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

/// Unicode's White_Space.
bool is_white_space(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }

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
