#pragma once

#include <memory>
#include <string>

#include "platform/Application.h"

// The entry points of the game's shared library. It exports nothing else.
namespace heartroom {

/// The game, for a `stage::Runtime` to launch. An empty URL leaves the build's own.
[[gnu::visibility("default")]] std::unique_ptr<stage::Application> make_application(
    const std::string& server_selection_url);

}  // namespace heartroom
