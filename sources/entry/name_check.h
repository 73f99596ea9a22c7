#pragma once

#include <cstddef>
#include <string>

// The check of a typed name, for the player's own and for a companion's.
namespace heartroom {

inline constexpr char kBlankName[] = "昵稱不能空白";
inline constexpr char kIllegalName[] = "昵稱中含有非法字符,請重新輸入";

struct NameLimits {
  std::size_t most_bytes;
  /// Whether the limit also holds for a name without any ASCII character.
  bool limits_chinese_names;
  /// The complaint about a name that is too long and not all ASCII.
  const char* too_long;
};

inline constexpr NameLimits kNicknameLimits{12, false, "昵稱过长"};
/// A companion may have a name of Chinese characters alone, as the player may, within the same
/// 10 bytes as any other.
inline constexpr NameLimits kCompanionNameLimits{10, true, kIllegalName};

/// What is wrong with the name; empty when nothing is. A name in which no character shows (white
/// space, fillers, combining marks alone) is as blank as an empty one, and a control or format
/// character is illegal. Forbidden words are not looked for.
std::string complaint_about(const std::string& name, const NameLimits& limits);
/// Whether the name passes. If it does not, a box says why.
bool accept_name(const std::string& name, const NameLimits& limits);

}  // namespace heartroom
