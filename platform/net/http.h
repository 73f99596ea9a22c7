#pragma once

#include <functional>
#include <memory>
#include <string>

namespace stage {

inline constexpr int kHttpNoConnection = 7;
inline constexpr int kHttpTimedOut = 28;

struct HttpRequest {
  /// An http or https address; without a scheme it is taken as http.
  std::string url;
  std::string body;
  int timeout_seconds = 30;
};

struct HttpResult {
  /// 0 when a reply came, whatever its HTTP status.
  int error = 0;
  std::string body;
};

using HttpCompletion = std::function<void(const HttpResult&)>;

/// Posts a form. Requests run side by side off the main thread; `done` is called on it, during a
/// later frame, in order of arrival. Requests still open when the application ends are dropped.
void http_post(HttpRequest request, HttpCompletion done);

/// What carries the requests. Tests put their own in place of the network's, or in front of it.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual void send(HttpRequest request, HttpCompletion done) = 0;
  /// Called at each frame to run the completions that are due.
  virtual void deliver() = 0;
};

std::unique_ptr<HttpTransport> make_network_transport();
void set_http_transport(std::shared_ptr<HttpTransport> transport);
HttpTransport& http_transport();

}  // namespace stage
