#pragma once

#include <string_view>

namespace heartroom {

/// Receives the outcome of every request of the protocol client.
class LYNetManagerDelegate {
 public:
  virtual ~LYNetManagerDelegate() = default;

  /// The whole body of a completed transfer, whatever it holds.
  virtual void http_response_handle(std::string_view reply) = 0;
  virtual void http_response_error(int code) = 0;
};

}  // namespace heartroom
