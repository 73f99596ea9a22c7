#pragma once

#include <string>

namespace heartroom::server {

/// Hashes and checks passwords. Any thread may use it. Each hash holds 64 MiB while it runs, so
/// its callers bound how many run at once: the server's lane for hashing has threads of its own.
class PasswordHasher {
 public:
  explicit PasswordHasher(bool cheap);

  std::string hash(const std::string& password);
  bool matches(const std::string& password, const std::string& hash);

 private:
  bool cheap_;
};

std::string random_session_id();
/// What is stored of a session id or a device id, so that a copy of the database lets nobody in.
std::string secret_digest(const std::string& secret);

}  // namespace heartroom::server
