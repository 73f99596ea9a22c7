#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The checks of a typed account name and password.
namespace heartroom {

struct Credentials {
  std::string account;
  std::string password;
};

enum class LiteralCheck {
  kLegal = 100,
  kEmpty = 200,
  kTooShort = 300,
  kTooLong = 400,
  kSpecialCharacter = 500,
  kRepeatDiffers = 600,
};

enum class CredentialField { kAccount = 111, kPassword = 222 };

/// The first thing that is wrong with a form; `check` is `kLegal` when nothing is.
struct CredentialFault {
  explicit operator bool() const { return check != LiteralCheck::kLegal; }
  /// What to tell the player.
  const char* message() const;

  LiteralCheck check = LiteralCheck::kLegal;
  CredentialField field = CredentialField::kAccount;
};

/// A legal text is `shortest` to `longest` ASCII letters and digits.
LiteralCheck checkLiteralLegal(std::string_view text, std::size_t shortest, std::size_t longest);

CredentialFault check_login(const Credentials& typed);
CredentialFault check_registration(const Credentials& typed, std::string_view repeated_password);

}  // namespace heartroom
