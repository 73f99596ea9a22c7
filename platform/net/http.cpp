/*
 * Passes posts to one shared transport, which can be replaced and is otherwise made at first use.
 */
#include "platform/net/http.h"

#include "platform/base/shared.h"

namespace stage {
namespace {

using CurrentTransport = std::shared_ptr<HttpTransport>;

}  // namespace

void http_post(HttpRequest request, HttpCompletion done) {
  http_transport().send(std::move(request), std::move(done));
}

void set_http_transport(std::shared_ptr<HttpTransport> transport) {
  // Setting null brings the network's transport back at the next use.
  shared<CurrentTransport>() = std::move(transport);
}

HttpTransport& http_transport() {
  CurrentTransport& current = shared<CurrentTransport>();
  if (!current) current = make_network_transport();
  return *current;
}

}  // namespace stage
