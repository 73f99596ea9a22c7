/*
 * Runs the game and its server in one process, joined by the wire. The server starts with the
 * driver and keeps its folder and address, while the game can be launched again and again on top
 * of it. Each new launch hangs up the wire before the runtime is replaced.
 */
#include "tests/support/GameDriver.h"

#include <cstdio>

#include "GameScreens.h"
#include "core/GameApplication.h"
#include "core/build_settings.h"

namespace heartroom {

GameDriver::GameDriver() { start_server(); }

// Stops the game here, while the wire and the server, which are members, still exist.
GameDriver::~GameDriver() { stop_runtime(); }

void GameDriver::launch(int window_width) {
  wire_->hang_up();
  start_runtime(window_width);
  set_http_transport(wire_);
  runtime().launch(std::make_unique<GameApplication>(make_game_screens(), server_url_));
  step();
}

void GameDriver::forget_settings() {
  const int window_width = static_cast<int>(window_size().width);
  wire_->hang_up();
  stop_runtime();
  // Deleted while no runtime is up; the rest of the data folder stays.
  std::remove((data_folder() + "/settings.plist").c_str());
  start_runtime(window_width);
}

std::string GameDriver::database_file() const { return server_folder_ / server::kDatabaseFile; }

void GameDriver::start_server() {
  // Takes the port from the last address, so "host:8123" starts on 8123 again. Before the first
  // start there is no colon: rfind() gives npos, adding 1 wraps to 0, and to_int() gets the whole,
  // empty string.
  server_ = std::make_unique<server::Server>(
      server::ServerOptions{.data_dir = server_folder_.path(),
                            .res_dir = res_folder(),
                            .port = to_int(server_url_.substr(server_url_.rfind(':') + 1)),
                            .client_token = client_token(),
                            .clock = [this] { return now(); },
                            .random_seed = 1,
                            .cheap_password_hashing = true});
  server_url_ = server_->url();
}

}  // namespace heartroom
