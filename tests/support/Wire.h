#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace heartroom {

/// Stands between the game and the network. It records every request, can spoil chosen ones, and
/// carries the others to the server one at a time, so that each reply comes on the next frame.
class Wire : public stage::HttpTransport {
 public:
  struct Request {
    int command = 0;
    std::string body;
    /// What follows "&data=".
    std::string data;
    /// Filled in once the game has been given it.
    std::string reply;
  };

  /// What happens to one request.
  struct Fault {
    /// Given to the game in place of the server's reply.
    std::optional<stage::HttpResult> result;
    bool reaches_server = true;
    bool cuts_reply_short = false;
    int frames_before_server = 0;
    int frames_before_reply = 0;
  };

  // Each spoils the next request with that command. The server sees only a lost or late one.
  void refuse_next(int command, int status);
  void fail_next(int command, int error = stage::kHttpNoConnection);
  void answer_next(int command, std::string reply);
  void lose_next_reply(int command);
  void delay_next_reply(int command, int frames);
  /// Decides the fate of every request that has no fault of its own.
  void set_weather(std::function<Fault(const Request&)> weather) { weather_ = std::move(weather); }

  const std::vector<Request>& requests() const { return requests_; }
  std::vector<int> commands() const;
  int count(int command) const;
  /// Throws when there is none.
  const Request& last(int command) const;
  void forget_requests();

  /// Whether a reply that was not delayed on purpose is still to come.
  bool is_busy() const;
  /// Whether no reply at all is to come.
  bool is_idle() const { return flights_.empty(); }
  /// Forgets what is under way, as when the game is closed.
  void hang_up() { flights_.clear(); }

  void send(stage::HttpRequest request, stage::HttpCompletion done) override;
  void deliver() override;

 private:
  struct Flight {
    stage::HttpRequest request;
    stage::HttpCompletion done;
    Fault fault;
    std::optional<std::size_t> record;
    std::optional<stage::HttpResult> result;
  };

  Fault take_fault(const Request& request);
  /// Returns whether the reply is ready for the game.
  bool advance(Flight& flight);
  stage::HttpResult ask_server(const stage::HttpRequest& request);

  std::unique_ptr<stage::HttpTransport> network_ = stage::make_network_transport();
  std::vector<Request> requests_;
  std::vector<std::pair<int, Fault>> faults_;
  std::function<Fault(const Request&)> weather_;
  std::vector<std::shared_ptr<Flight>> flights_;
};

}  // namespace heartroom
