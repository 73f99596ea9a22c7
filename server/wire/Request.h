#pragma once

#include <string>
#include <string_view>

#include "server/wire/Fields.h"

namespace heartroom::server {

/// The four pairs of a request body.
struct Request {
  /// The body only looks like a form: nothing is escaped, so the last pair is taken as it stands.
  /// Refuses a malformed body, keeping `command` if it got that far.
  void parse(std::string_view body);

  int command = 0;
  std::string session_id;
  int user_id = 0;
  Fields data;
  /// Sent in place of `data` at server selection.
  std::string token;
};

/// The two ends of a connection.
struct Route {
  std::string peer_address;
  /// The URL for commands, as this peer reaches it.
  std::string game_url;
};

}  // namespace heartroom::server
