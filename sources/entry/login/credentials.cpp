/*
 * Checks the account and password of the login and registration forms and words the first fault
 * for the player. Both form checks rest on checkLiteralLegal and pair its result with the field it
 * concerns. They stop at the first fault, so a bad account is reported before a bad password.
 */
#include "entry/login/credentials.h"

#include <algorithm>

namespace heartroom {
namespace {

constexpr std::size_t kShortest = 6;
constexpr std::size_t kLongestAccount = 18;
constexpr std::size_t kLongestPassword = 16;

// Plain ranges keep the result independent of the locale, and a byte of a non-ASCII character
// fails whether char is signed or not.
bool is_letter_or_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

CredentialFault check_password(std::string_view password) {
  return {checkLiteralLegal(password, kShortest, kLongestPassword), CredentialField::kPassword};
}

}  // namespace

const char* CredentialFault::message() const {
  const bool account = field == CredentialField::kAccount;
  switch (check) {
    case LiteralCheck::kEmpty:
      return account ? "帳號不能為空" : "密碼不能為空";
    case LiteralCheck::kTooShort:
      return account ? "帳號不能少於6位" : "密碼不能少於6位元";
    case LiteralCheck::kTooLong:
      return account ? "帳號位數過長" : "密碼位元數過長";
    case LiteralCheck::kSpecialCharacter:
      return "帳號密碼不能使用特殊字元";
    case LiteralCheck::kRepeatDiffers:
      return "兩次輸入的密碼不一致";
    case LiteralCheck::kLegal:
      break;
  }
  return "";
}

// Length is judged first and in bytes: "ab!" is too short rather than illegal with a minimum of 6,
// while two Chinese characters, 6 bytes in UTF-8, get past the length and fail as special
// characters.
LiteralCheck checkLiteralLegal(std::string_view text, std::size_t shortest, std::size_t longest) {
  if (text.empty()) return LiteralCheck::kEmpty;
  if (text.size() < shortest) return LiteralCheck::kTooShort;
  if (text.size() > longest) return LiteralCheck::kTooLong;
  return std::ranges::all_of(text, is_letter_or_digit) ? LiteralCheck::kLegal
                                                       : LiteralCheck::kSpecialCharacter;
}

CredentialFault check_login(const Credentials& typed) {
  const CredentialFault account{checkLiteralLegal(typed.account, kShortest, kLongestAccount),
                                CredentialField::kAccount};
  return account ? account : check_password(typed.password);
}

CredentialFault check_registration(const Credentials& typed, std::string_view repeated_password) {
  if (const auto fault = check_login(typed)) return fault;
  // The repeat must be legal by itself before it is compared. After "abcdef", the repeat "abcde"
  // is reported as too short, and "abcdeg" as different.
  if (const auto fault = check_password(repeated_password)) return fault;
  if (typed.password == repeated_password) return {};
  return {LiteralCheck::kRepeatDiffers, CredentialField::kPassword};
}

}  // namespace heartroom
