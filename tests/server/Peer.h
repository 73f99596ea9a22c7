#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace heartroom::server {

/// Longer than any wait for a reply should be, however busy the machine.
inline constexpr std::chrono::seconds kPatience{10};

inline int port_of(const std::string& url) {
  const std::size_t colon = url.rfind(':');
  return std::stoi(url.substr(colon + 1, url.find('/', colon) - colon - 1));
}

/// A raw connection that sends exactly what it is given, when it is given it.
class Peer {
  using Clock = std::chrono::steady_clock;

 public:
  explicit Peer(const std::string& url, const char* from = "127.0.0.1")
      : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &address.sin_addr);
    EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    address.sin_port = htons(port_of(url));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  Peer(Peer&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
  Peer& operator=(Peer&&) = delete;
  ~Peer() {
    if (socket_ >= 0) ::close(socket_);
  }

  void send(std::string_view bytes) const {
    ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

  /// The next bytes the server sends, waiting at most `wait`; empty at the end or at a reset.
  std::string receive(std::chrono::milliseconds wait) const {
    pollfd ready{.fd = socket_, .events = POLLIN};
    char bytes[4096];
    const ssize_t got = ::poll(&ready, 1, static_cast<int>(wait.count())) > 0
                            ? ::recv(socket_, bytes, sizeof bytes, 0)
                            : -1;
    return {bytes, static_cast<std::size_t>(std::max<ssize_t>(got, 0))};
  }

  /// Whether the server closes the connection within `wait`. What it sends meanwhile is dropped.
  bool closed_within(std::chrono::milliseconds wait) const {
    const Clock::time_point end = Clock::now() + wait;
    do {
      pollfd ready{.fd = socket_, .events = POLLIN};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      char byte = 0;
      if (::poll(&ready, 1,
                 static_cast<int>(std::max(left, std::chrono::milliseconds::zero()).count())) > 0 &&
          ::recv(socket_, &byte, 1, 0) <= 0) {
        return true;
      }
    } while (Clock::now() < end);
    return false;
  }

  /// Whether the server resets the connection within `wait`, rather than closing it in order or
  /// keeping it open. The peer reads nothing meanwhile.
  bool reset_within(std::chrono::milliseconds wait) const {
    // Asking for no events still reports a hang-up or an error, but not the end of the reply.
    pollfd hung_up{.fd = socket_, .events = 0};
    if (::poll(&hung_up, 1, static_cast<int>(wait.count())) <= 0) return false;
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == ECONNRESET;
  }

  /// All that the server sends before it closes the connection, or nothing if it keeps it open.
  std::optional<std::string> reply() const {
    const Clock::time_point end = Clock::now() + kPatience;
    std::string all;
    while (Clock::now() < end) {
      pollfd ready{.fd = socket_, .events = POLLIN};
      if (::poll(&ready, 1, 100) <= 0) continue;
      char bytes[4096];
      const ssize_t got = ::recv(socket_, bytes, sizeof bytes, 0);
      if (got <= 0) return all;
      all.append(bytes, got);
    }
    return std::nullopt;
  }

 private:
  int socket_;
};

inline std::string post(const std::string& body, const std::string& headers = "") {
  return "POST /select HTTP/1.1\r\nHost: peer\r\n" + headers +
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

inline const std::string kSelection = "cmd_id=999&session_id=&user_id=0&token=wrong";
inline const std::string kRefused = "{\"cmd_id\":999,\"status\":1005}";
inline const std::string kAnswered =
    "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 28\r\n"
    "Content-Type: application/json\r\n\r\n" +
    kRefused;

/// Whether a request is answered, asking again for some seconds while it is refused: a place that
/// a connection frees is given again only once the server has let that connection go.
inline bool answered_soon(const std::string& url, const char* from = "127.0.0.1") {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const Peer again(url, from);
    again.send(post(kSelection));
    if (again.reply() == kAnswered) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace heartroom::server
