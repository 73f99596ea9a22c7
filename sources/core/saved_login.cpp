/*
 * Keeps the login in the settings, with the password sealed by libsodium's secret-key encryption.
 * Saving seals it under the key in kKeyFile, which is created on first need. Reading only looks
 * for an existing key, since a new one could not open an old box. A sealed password is the prefix
 * followed by the hex of nonce, authentication tag and ciphertext.
 */
#include "core/saved_login.h"

#include <sodium.h>

#include <optional>

#include "core/settings_keys.h"
#include "platform/storage/files.h"
#include "utils/prelude.h"

namespace heartroom {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr char kKeyFile[] = "password.key";
// A password has letters and digits only, so none can be mistaken for a sealed one.
constexpr std::string_view kSealedPrefix = "sealed:";
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// A box is this much longer than its password: 24 bytes of nonce and 16 of tag make 8 letters into
// 48 bytes, or 96 hex digits.
constexpr std::size_t kOverheadBytes = kNonceBytes + crypto_secretbox_MACBYTES;

std::string to_hex(const Bytes& bytes) {
  std::string hex(bytes.size() * 2, '\0');
  // The extra byte is the string's own terminator, which sodium_bin2hex writes as well.
  sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
  return hex;
}

/// Empty when the text is not hexadecimal.
Bytes from_hex(std::string_view hex) {
  Bytes bytes(hex.size() / 2);
  // Without an end pointer the call fails unless it reads the whole text, so an odd length or a
  // stray character gives an empty result.
  const bool read = !bytes.empty() && sodium_hex2bin(bytes.data(), bytes.size(), hex.data(),
                                                     hex.size(), nullptr, nullptr, nullptr) == 0;
  return read ? bytes : Bytes();
}

std::optional<Bytes> stored_key() {
  const std::string path = writable_path(kKeyFile);
  if (!file_exists(path)) return std::nullopt;
  Bytes key = from_hex(read_file(path).value_or(""));
  if (key.size() == crypto_secretbox_KEYBYTES) return key;
  set_aside_damaged(path);
  return std::nullopt;
}

std::optional<Bytes> stored_or_new_key() {
  if (auto key = stored_key()) return key;
  Bytes key(crypto_secretbox_KEYBYTES);
  crypto_secretbox_keygen(key.data());
  // A key that cannot be written is not used, because nothing sealed with it could be opened after
  // a restart.
  if (!write_file(writable_path(kKeyFile), to_hex(key))) return std::nullopt;
  return key;
}

/// Empty when there is no key to seal with: better to forget a password than to expose it.
std::string seal(const std::string& password) {
  const auto key = sodium_init() >= 0 ? stored_or_new_key() : std::nullopt;
  if (!key) return "";
  Bytes box(kOverheadBytes + password.size());
  randombytes_buf(box.data(), kNonceBytes);
  crypto_secretbox_easy(&box[kNonceBytes], reinterpret_cast<const unsigned char*>(password.data()),
                        password.size(), box.data(), key->data());
  return std::string(kSealedPrefix) + to_hex(box);
}

std::string unseal(std::string_view hex) {
  const Bytes box = from_hex(hex);
  const auto key = sodium_init() >= 0 ? stored_key() : std::nullopt;
  // Also keeps the unsigned subtraction below from wrapping.
  if (!key || box.size() < kOverheadBytes) return "";
  std::string password(box.size() - kOverheadBytes, '\0');
  const int failed = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()),
                                                &box[kNonceBytes], box.size() - kNonceBytes,
                                                box.data(), key->data());
  return failed ? "" : password;
}

}  // namespace

void save_login(const std::string& account, const std::string& password) {
  settings().set(setting::kAccount, account);
  // If sealing fails, this overwrites the earlier password with an empty one.
  settings().set(setting::kPassword, seal(password));
  settings().flush();
}

std::string saved_account() { return settings().get_text(setting::kAccount); }

std::string saved_password() {
  const std::string saved = settings().get_text(setting::kPassword);
  return saved.starts_with(kSealedPrefix) ? unseal(saved.substr(kSealedPrefix.size())) : saved;
}

}  // namespace heartroom
