#include "server/model/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace heartroom::server {
namespace {

using Bytes = std::array<unsigned char, 32>;

std::string to_hex(const Bytes& bytes) {
  std::array<char, sizeof(Bytes) * 2 + 1> text{};
  return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

}  // namespace

PasswordHasher::PasswordHasher(bool cheap) : cheap_(cheap) {
  if (sodium_init() < 0) throw std::runtime_error("cannot initialise libsodium");
}

std::string PasswordHasher::hash(const std::string& password) {
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  const int result =
      crypto_pwhash_str(hash.data(), password.data(), password.size(),
                        cheap_ ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        cheap_ ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE);
  if (result != 0) throw std::runtime_error("too little memory to hash a password");
  return hash.data();
}

bool PasswordHasher::matches(const std::string& password, const std::string& hash) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string random_session_id() {
  Bytes bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return to_hex(bytes);
}

std::string secret_digest(const std::string& secret) {
  Bytes digest;
  crypto_generichash(digest.data(), digest.size(),
                     reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr,
                     0);
  return to_hex(digest);
}

}  // namespace heartroom::server
