#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/wire/Sharing.h"

namespace heartroom::server {

/// One whole request, read within its deadline.
struct HttpRequest {
  bool is_post = false;
  /// Without the query.
  std::string path;
  /// Empty when the request names no host.
  std::optional<std::string> host;
  std::string content_type;
  std::string peer_address;
  std::string body;
};

/// Always sent with "Connection: close"; an empty content type sends no body type.
struct HttpReply {
  int status = 200;
  std::string content_type;
  std::string body;
};

/// A reply now, or a password check that waits its turn on the listener's lane for hashing and
/// then makes the reply.
struct HttpAnswer {
  /// With `later`, sent only if the lane has no room for it, or gives its place to another.
  HttpReply reply;
  std::function<HttpReply()> later = {};
  Standing standing = {};
};

/// What a slow or greedy peer may hold of the listener.
struct HttpLimits {
  /// From the connection's start to the request's last byte.
  std::chrono::milliseconds deadline;
  /// From the reply's first byte until the peer has acknowledged its last. A connection keeps its
  /// place until then, and one whose reply has not left the kernel's queue by then is reset, so
  /// that the kernel drops the rest.
  std::chrono::milliseconds sending_deadline;
  /// Open connections from one address, each until its reply has left; one more is closed as soon
  /// as it is accepted.
  int connections_per_address;
  /// Open connections from every address together, closed likewise past it. The listener holds
  /// fewer if the process's limit of open files leaves less room beside what it holds already.
  int connections;
  /// The larger body is answered with 413.
  std::size_t longest_body;
  /// Threads that hash passwords, and the checks that the lane holds, those under way included, in
  /// all and from one address.
  int hashing_threads;
  int hashing_room;
  int hashing_room_per_address;
};

/// Answers HTTP/1.x requests, one per connection. Waiting peers hold no thread: a few threads
/// read and write for every connection, and the handler runs on threads of its own in turns by
/// address. A password check that the handler hands back runs on the lane for hashing, so that it
/// holds up no other request, and one past the lane's bounds gets its refusal at once. How each of
/// them is shared out between addresses is in Sharing.h.
class HttpListener {
 public:
  using Handler = std::function<HttpAnswer(const HttpRequest&)>;

  /// Binds, and accepts connections into the backlog until `start`. Throws std::runtime_error,
  /// saying "cannot listen on HOST:PORT", if it cannot. Descriptors that the process opens from now
  /// on, other than the listener's own, should stay within a few dozen.
  HttpListener(const std::string& host, int port, const HttpLimits& limits);
  /// Closes every connection at once; a handler under way finishes first.
  ~HttpListener();

  /// The bound port, chosen freely if 0 was asked for.
  int port() const;
  /// Call once. From now on, any of the listener's threads may call `handler`, and the lane its
  /// password checks. The request stays valid until the check is done.
  void start(Handler handler);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace heartroom::server
