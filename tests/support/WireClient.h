#pragma once

#include <string>

#include "server/wire/json.h"

namespace heartroom {

/// A reply's envelope. A failed transfer has status -1.
struct WireReply {
  int command = 0;
  int status = -1;
  Json::Value result;
};

/// A player without a game, who speaks the protocol directly and waits for each reply.
class WireClient {
 public:
  using Members = std::initializer_list<server::Member>;

  /// `from`, when given, is the loopback address that the client's connections come from.
  explicit WireClient(const std::string& url, std::string from = "");

  WireReply post(const std::string& body) const;
  WireReply send(int command, Members data = {}) const;
  /// The reply's result. Throws std::runtime_error unless the command succeeds.
  Json::Value call(int command, Members data = {}) const;

  /// These return the result of 904 and keep its session.
  Json::Value log_in(const std::string& account, const std::string& password);
  Json::Value log_in_as_guest(const std::string& device, const std::string& nickname = "");

  std::string public_id() const { return std::to_string(user_id); }

  int user_id = 0;
  std::string session_id;

 private:
  Json::Value open_session(const std::string& account, const std::string& nickname);

  std::string origin_;
  std::string path_;
  std::string from_;
};

}  // namespace heartroom
