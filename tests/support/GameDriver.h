#pragma once

#include <memory>
#include <string>

#include "server/Server.h"
#include "tests/support/StageDriver.h"
#include "tests/support/Wire.h"

namespace heartroom {

/// The real game against the real stand-in server, both in a fresh folder and on the stepped
/// clock. The server runs from the start; the game once it is launched.
class GameDriver : public StageDriver {
 public:
  GameDriver();
  ~GameDriver() override;

  /// Closes the game if it is running, and starts it with what it has saved.
  void launch(int window_width = kNarrowWindow);
  void restart() { launch(static_cast<int>(window_size().width)); }
  /// Closes the game and deletes its settings, but not its device id.
  void forget_settings();

  server::Server& server() { return *server_; }
  std::string server_url() const { return server_url_; }
  std::string database_file() const;
  void stop_server() { server_.reset(); }
  /// On the port that it had before.
  void start_server();

  Wire& wire() { return *wire_; }

 private:
  bool awaits_reply() const override { return wire_->is_busy(); }

  TemporaryFolder server_folder_;
  std::unique_ptr<server::Server> server_;
  std::string server_url_;
  std::shared_ptr<Wire> wire_ = std::make_shared<Wire>();
};

}  // namespace heartroom
