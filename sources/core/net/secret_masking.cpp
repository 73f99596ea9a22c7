#include "core/net/secret_masking.h"

#include <algorithm>

namespace heartroom {
namespace {

// A guest's device id travels as "custom_id" and "account", and is his whole credential.
constexpr std::string_view kSecretNames[] = {"session_id", "token", "password", "custom_id",
                                             "account"};
constexpr std::string_view kBlanks = " \t\r\n";

std::size_t skip(std::string_view text, std::size_t at, std::string_view characters) {
  return std::min(text.find_first_not_of(characters, at), text.size());
}

/// Where the value starts when a secret's name stands at `at`; otherwise `at` itself.
std::size_t start_of_secret(std::string_view text, std::size_t at) {
  for (const std::string_view name : kSecretNames) {
    if (!text.substr(at).starts_with(name)) continue;
    const std::size_t next = skip(text, skip(text, at + name.size(), "\\\"'"), kBlanks);
    if (next == text.size()) break;
    if (text[next] == ':' || text[next] == '=') return skip(text, next + 1, kBlanks);
    if (text[next] == '"') return next;
  }
  return at;
}

/// Where the quoted text that opens at `at` has its closing quote; the end if it is cut off.
std::size_t closing_quote(std::string_view text, std::size_t at) {
  for (++at; at < text.size() && text[at] != '"'; ++at) {
    if (text[at] == '\\') ++at;
  }
  return std::min(at, text.size());
}

std::size_t end_of_bare_value(std::string_view text, std::size_t at) {
  const bool nested = text.substr(at).starts_with('{') || text.substr(at).starts_with('[');
  return nested ? text.size() : std::min(text.find_first_of(",}&\n", at), text.size());
}

}  // namespace

std::string mask_secrets(std::string_view text) {
  std::string masked;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t value = start_of_secret(text, at);
    if (value == at) {
      masked += text[at++];
      continue;
    }
    const bool quoted = text.substr(value).starts_with('"');
    masked.append(text.substr(at, value - at)).append(quoted ? "\"" : "").append(kMaskedSecret);
    at = quoted ? closing_quote(text, value) : end_of_bare_value(text, value);
  }
  return masked;
}

}  // namespace heartroom
