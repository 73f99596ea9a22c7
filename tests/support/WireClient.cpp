/*
 * Speaks the form-encoded protocol over HTTP, with one blocking request per call. Both logins go
 * through call(), which throws on failure, and end in open_session(), which keeps the user and
 * session ids that send() puts into later requests.
 */
#include "tests/support/WireClient.h"

#include <httplib.h>

#include <stdexcept>

namespace heartroom {

// The URL is split at its last slash, which stays with the path. It must contain one, or substr
// throws.
WireClient::WireClient(const std::string& url, std::string from)
    : origin_(url.substr(0, url.rfind('/'))),
      path_(url.substr(url.rfind('/'))),
      from_(std::move(from)) {}

WireReply WireClient::post(const std::string& body) const {
  httplib::Client http(origin_);
  http.set_tcp_nodelay(true);
  if (!from_.empty()) http.set_interface(from_);
  const auto response = http.Post(path_, body, "application/x-www-form-urlencoded");
  const auto reply = response ? server::parse_json(response->body) : std::nullopt;
  // A failed transfer and a body that is not JSON both give the default reply, with status -1.
  if (!reply) return {};
  return {(*reply)["cmd_id"].asInt(), (*reply)["status"].asInt(), (*reply)["result"]};
}

WireReply WireClient::send(int command, Members data) const {
  return post("cmd_id=" + std::to_string(command) + "&session_id=" + session_id + "&user_id=" +
              public_id() + "&data=" + server::json_text(server::object(data)) + "\n");
}

Json::Value WireClient::call(int command, Members data) const {
  WireReply reply = send(command, data);
  // This covers -1 too, so a broken transfer throws like a refused command.
  if (reply.status != 0) {
    throw std::runtime_error("command " + std::to_string(command) + " got status " +
                             std::to_string(reply.status));
  }
  return std::move(reply.result);
}

Json::Value WireClient::log_in(const std::string& account, const std::string& password) {
  // The result is not needed; a refusal throws before a session is opened.
  call(907, {{"account", account}, {"password", password}});
  return open_session(account, "");
}

Json::Value WireClient::log_in_as_guest(const std::string& device, const std::string& nickname) {
  call(908, {{"custom_id", device}, {"account", device}, {"password", ""}});
  return open_session(device, nickname);
}

Json::Value WireClient::open_session(const std::string& account, const std::string& nickname) {
  Json::Value result = call(904, {{"account", account},
                                  {"nickname", nickname},
                                  {"gender", nickname.empty() ? 0 : 2},
                                  {"netid", 1}});
  // Reached only when 904 succeeded, so a failed login leaves the earlier ids as they were.
  user_id = result["user_id"].asInt();
  session_id = result["session_id"].asString();
  return result;
}

}  // namespace heartroom
