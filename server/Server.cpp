#include "server/Server.h"

#include <algorithm>
#include <thread>

#include "server/Game.h"
#include "server/wire/HttpListener.h"

namespace heartroom::server {
namespace {

constexpr std::size_t kLongestBody = 16 * 1024;
/// As long as the game waits for a reply: a reply that has not reached its peer by then is of no
/// more use, and the kernel would otherwise go on holding it for a peer that never reads.
constexpr auto kSendingDeadline = std::chrono::seconds(30);
constexpr int kHttpBadRequest = 400;
constexpr int kHttpNotFound = 404;
/// Password checks that wait for each thread for hashing, those under way included: what one
/// thread alone clears in two seconds, at some 80 ms a check. Side by side the threads clear fewer,
/// so the last of a full lane waits some 4 s, well within the game's 30 s, and a crowd of a hundred
/// who log in at once all get in.
constexpr int kChecksPerHashingThread = 25;
/// From one address, so that a few guessing addresses leave room for everybody else.
constexpr int kWaitingToHashPerAddress = 4;
/// Past four, more threads check no more passwords a second, as each check's 64 MiB of fresh
/// memory makes the machine's memory the bound, and each thread more only stalls the rest of the
/// process while the system hands it its pages.
constexpr int kMostHashingThreads = 4;

/// Half the machine's hardware threads, from two to four. Each check holds 64 MiB while it runs.
int hashing_threads() {
  const int half = static_cast<int>(std::thread::hardware_concurrency() / 2);
  return std::clamp(half, 2, kMostHashingThreads);
}

bool is_multipart_form(const std::string& content_type) {
  return content_type.starts_with("multipart/form-data");
}

}  // namespace

const char kDefaultClientToken[] = HEARTROOM_CLIENT_TOKEN;

class Server::Impl {
 public:
  explicit Impl(const ServerOptions& options)
      : game_(options),
        listener_(options.host, options.port,
                  {.deadline = options.request_deadline,
                   .sending_deadline = kSendingDeadline,
                   .connections_per_address = options.connections_per_address,
                   .connections = options.connections,
                   .longest_body = kLongestBody,
                   .hashing_threads = hashing_threads(),
                   .hashing_room = hashing_threads() * kChecksPerHashingThread,
                   .hashing_room_per_address = kWaitingToHashPerAddress}) {
    const bool is_ipv6 = options.host.find(':') != std::string::npos;
    authority_ = (is_ipv6 ? "[" + options.host + "]" : options.host) + ":" +
                 std::to_string(listener_.port());
    listener_.start([this](const HttpRequest& request) { return serve(request); });
  }

  Game& game() { return game_; }
  std::string url() const { return "http://" + authority_ + "/select"; }

 private:
  HttpAnswer serve(const HttpRequest& request) {
    if (!request.is_post || (request.path != "/select" && request.path != "/game"))
      return {.reply = {.status = kHttpNotFound}};
    // The body is the game's own form, which a real form parser would mangle.
    if (is_multipart_form(request.content_type)) return {.reply = {.status = kHttpBadRequest}};
    const Route route{.peer_address = request.peer_address,
                      .game_url = "http://" + request.host.value_or(authority_) + "/game"};
    Game::Answer answer = game_.answer(request.body, route);
    HttpAnswer sent{.reply = json_reply(std::move(answer.body)), .standing = answer.standing};
    if (answer.later)
      sent.later = [later = std::move(answer.later)] { return json_reply(later()); };
    return sent;
  }

  static HttpReply json_reply(std::string body) {
    return {.content_type = "application/json", .body = std::move(body)};
  }

  Game game_;
  std::string authority_;
  HttpListener listener_;
};

Server::Server(const ServerOptions& options) : impl_(std::make_unique<Impl>(options)) {}
Server::~Server() = default;

std::string Server::url() const { return impl_->url(); }
int Server::add_account(const AccountSeed& seed) { return impl_->game().add_account(seed); }

int add_account(const ServerOptions& options, const AccountSeed& seed) {
  return Game(options).add_account(seed);
}

}  // namespace heartroom::server
