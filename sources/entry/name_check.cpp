#include "entry/name_check.h"

#include <algorithm>

#include "widgets/GWMessageBox.h"

namespace heartroom {
namespace {

constexpr GW_BUTTON_TYPE kTwoButtons{2002};

bool is_ascii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

}  // namespace

std::string complaint_about(const std::string& name, const NameLimits& limits) {
  if (name.empty()) return "昵稱不能空白";
  if (name.size() <= limits.most_bytes) return "";
  if (std::ranges::all_of(name, is_ascii)) return "昵稱爲不超過16位的字母或數字 , 請重新輸入";
  return limits.limits_chinese_names || std::ranges::any_of(name, is_ascii) ? limits.too_long : "";
}

bool accept_name(const std::string& name, const NameLimits& limits) {
  log_line("nameChar == %s", name.c_str());
  const std::string complaint = complaint_about(name, limits);
  if (complaint.empty()) return true;
  GWMessageBox::show(complaint, {.type = name.empty() ? kTwoButtons : GW_BUTTON_TYPE::kNotice});
  return false;
}

}  // namespace heartroom
