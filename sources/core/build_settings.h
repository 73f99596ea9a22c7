#pragma once

#include <string>

namespace heartroom {

/// Where the game asks which server to play on: the address given at start-up, or else the build's.
std::string server_selection_url();
void override_server_selection_url(std::string url);

/// The text that identifies this build to the server selection.
std::string client_token();

}  // namespace heartroom
