/*
 * Reads the body front to back, each step cutting what it took off the same view, so the pairs
 * must come in one fixed order.
 */
#include "server/wire/Request.h"

#include "server/wire/Status.h"

namespace heartroom::server {
namespace {

// A mismatch leaves the body untouched, so `parse` can try "&token=" and then "&data=".
bool skip(std::string_view& body, std::string_view prefix) {
  if (!body.starts_with(prefix)) return false;
  body.remove_prefix(prefix.size());
  return true;
}

std::string_view take_value(std::string_view& body, std::string_view key) {
  require(skip(body, key), Status::kBadRequest);
  // The '&' stays for the next key: "7&user_id=3" yields "7"; without one, the rest is taken.
  const std::string_view value = body.substr(0, body.find('&'));
  body.remove_prefix(value.size());
  return value;
}

int take_number(std::string_view& body, std::string_view key) {
  const int number = decimal_value(take_value(body, key));
  require(number >= 0, Status::kBadRequest);
  return number;
}

}  // namespace

void Request::parse(std::string_view body) {
  command = take_number(body, "cmd_id=");
  session_id = take_value(body, "&session_id=");
  user_id = take_number(body, "&user_id=");
  if (skip(body, "&token=")) {
    token = body;
    return;
  }
  require(skip(body, "&data="), Status::kBadRequest);
  // Empty data is accepted, and `data` stays as it was.
  if (body.empty()) return;
  const auto members = parse_json(body);
  require(members.has_value(), Status::kBadRequest);
  data = Fields(*members);
}

}  // namespace heartroom::server
