#include "server/Server.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

#include "server/Game.h"

namespace heartroom::server {
namespace {

constexpr std::size_t kLongestBody = 16 * 1024;
constexpr std::size_t kWorkers = 8;
/// How long a silent peer may hold a worker, and with it the server's shutdown.
constexpr int kPatienceSeconds = 2;
constexpr int kHttpBadRequest = 400;
constexpr int kHttpTooLarge = 413;

/// An HTTP server tuned for many short requests.
class Listener : public httplib::Server {
 public:
  Listener() {
    new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // A kept connection would hold its worker while idle, and a few players would starve the rest.
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(kPatienceSeconds);
    set_read_timeout(kPatienceSeconds);
    set_write_timeout(kPatienceSeconds);
    set_tcp_nodelay(true);
    set_payload_max_length(kLongestBody);
    // The default, SO_REUSEPORT, would let a second server share the port unnoticed.
    set_socket_options([](int socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
  }

  /// Returns the port, which is chosen freely when `port` is 0.
  int bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (bound < 0)
      throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    // The library's backlog of five drops connections in a burst, which costs each a second.
    ::listen(svr_sock_, SOMAXCONN);
    return bound;
  }
};

}  // namespace

const char kDefaultClientToken[] = HEARTROOM_CLIENT_TOKEN;

class Server::Impl {
 public:
  explicit Impl(const ServerOptions& options) : game_(options) {
    for (const char* path : {"/select", "/game"}) {
      listener_.Post(
          path, [this](const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& read) { serve(request, response, read); });
    }
    const int port = listener_.bind(options.host, options.port);
    const bool is_ipv6 = options.host.find(':') != std::string::npos;
    authority_ = (is_ipv6 ? "[" + options.host + "]" : options.host) + ":" + std::to_string(port);
    thread_ = std::jthread([this] { listener_.listen_after_bind(); });
    // Until it runs, a listener ignores stop().
    while (!listener_.is_running()) std::this_thread::yield();
  }

  ~Impl() { listener_.stop(); }

  Game& game() { return game_; }
  std::string url() const { return "http://" + authority_ + "/select"; }

 private:
  /// Reads the body itself, because the library would take it for a real form.
  void serve(const httplib::Request& request, httplib::Response& response,
             const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&](const char* bytes, std::size_t size) {
      return body.append(bytes, size).size() <= kLongestBody;
    };
    if (request.is_multipart_form_data()) {
      response.status = kHttpBadRequest;
    } else if (!read(append)) {
      response.status = kHttpTooLarge;
    } else {
      const std::string host =
          request.has_header("Host") ? request.get_header_value("Host") : authority_;
      const Route route{.peer_address = request.remote_addr,
                        .game_url = "http://" + host + "/game"};
      response.set_content(game_.answer(body, route), "application/json");
    }
  }

  Game game_;
  Listener listener_;
  std::string authority_;
  std::jthread thread_;
};

Server::Server(const ServerOptions& options) : impl_(std::make_unique<Impl>(options)) {}
Server::~Server() = default;

std::string Server::url() const { return impl_->url(); }
int Server::add_account(const AccountSeed& seed) { return impl_->game().add_account(seed); }

int add_account(const ServerOptions& options, const AccountSeed& seed) {
  return Game(options).add_account(seed);
}

}  // namespace heartroom::server
