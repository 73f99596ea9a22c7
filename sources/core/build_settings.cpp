#include "core/build_settings.h"

#include <string_view>

#include "platform/base/shared.h"

namespace heartroom {
namespace {

constexpr std::string_view kClientToken = HEARTROOM_CLIENT_TOKEN;
static_assert(kClientToken.size() == 7, "The client token has exactly 7 characters");

struct ServerSelection {
  std::string url = HEARTROOM_SERVER_SELECTION_URL;
};

}  // namespace

std::string server_selection_url() { return stage::shared<ServerSelection>().url; }

void override_server_selection_url(std::string url) {
  stage::shared<ServerSelection>().url = std::move(url);
}

std::string client_token() { return std::string(kClientToken); }

}  // namespace heartroom
