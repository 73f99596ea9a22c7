/*
 * Turns each request into a flight that deliver() carries forward by one call at a time. send()
 * records the request and settles its fate at once, from the queued faults, the weather or the
 * default. advance() then counts down to the server, fetches the result and counts down to the
 * reply, after which deliver() records the reply and hands it to the game.
 */
#include "tests/support/Wire.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/base/text.h"

namespace heartroom {

using stage::HttpResult;

namespace {

std::string after(const std::string& text, const std::string& marker) {
  const std::size_t at = text.find(marker);
  return at == std::string::npos ? "" : text.substr(at + marker.size());
}

}  // namespace

void Wire::refuse_next(int command, int status) {
  answer_next(command, stage::format(R"({"cmd_id":%d,"status":%d})", command, status));
}

void Wire::fail_next(int command, int error) {
  faults_.push_back({command, {.result = HttpResult{error}, .reaches_server = false}});
}

void Wire::answer_next(int command, std::string reply) {
  faults_.push_back(
      {command, {.result = HttpResult{0, std::move(reply)}, .reaches_server = false}});
}

void Wire::lose_next_reply(int command) {
  // `reaches_server` stays true, so the server carries out the command although the game sees a
  // timeout.
  faults_.push_back({command, {.result = HttpResult{stage::kHttpTimedOut}}});
}

void Wire::delay_next_reply(int command, int frames) {
  faults_.push_back({command, {.frames_before_reply = frames}});
}

std::vector<int> Wire::commands() const {
  std::vector<int> commands;
  commands.reserve(requests_.size());
  for (const Request& request : requests_) commands.push_back(request.command);
  return commands;
}

int Wire::count(int command) const {
  return static_cast<int>(std::ranges::count(requests_, command, &Request::command));
}

// Searches from the newest request. The reference points into `requests_`, so a later send() or
// forget_requests() can invalidate it.
const Wire::Request& Wire::last(int command) const {
  const auto found =
      std::ranges::find(requests_.rbegin(), requests_.rend(), command, &Request::command);
  if (found == requests_.rend())
    throw std::runtime_error(stage::format("%d was not sent", command));
  return *found;
}

void Wire::forget_requests() {
  requests_.clear();
  // Flights hold indexes into the list just cleared; without this, deliver() would write a late
  // reply to an entry that is gone.
  for (const auto& flight : flights_) flight->record.reset();
}

bool Wire::is_busy() const {
  return std::ranges::any_of(flights_, [](const auto& flight) {
    // A delayed flight does not count until its counters have run down to 0.
    return flight->fault.frames_before_server + flight->fault.frames_before_reply == 0;
  });
}

void Wire::send(stage::HttpRequest request, stage::HttpCompletion done) {
  // The record is made before the request is moved into its flight, since the fault is chosen from
  // it.
  requests_.push_back(
      {stage::to_int(after(request.body, "cmd_id=")), request.body, after(request.body, "&data=")});
  flights_.push_back(std::make_shared<Flight>(Flight{
      std::move(request), std::move(done), take_fault(requests_.back()), requests_.size() - 1}));
}

Wire::Fault Wire::take_fault(const Request& request) {
  const auto found = std::ranges::find(faults_, request.command, &std::pair<int, Fault>::first);
  if (found == faults_.end()) return weather_ ? weather_(request) : Fault{};
  Fault fault = found->second;
  // A fault is used once. Two queued for the same command spoil its next two requests, in the
  // order they were queued.
  faults_.erase(found);
  return fault;
}

void Wire::deliver() {
  // Works on a copy, because a completion may send another request and change `flights_`. The copy
  // also keeps the flight alive once it is erased.
  for (const auto& flight : std::vector(flights_)) {
    if (!advance(*flight)) continue;
    std::erase(flights_, flight);
    if (flight->record) requests_[*flight->record].reply = flight->result->body;
    flight->done(*flight->result);
  }
}

bool Wire::advance(Flight& flight) {
  Fault& fault = flight.fault;
  if (fault.frames_before_server > 0) {
    --fault.frames_before_server;
    return false;
  }
  if (!flight.result) {
    // The argument of value_or is evaluated even when a result is already set. That is how a lost
    // reply still reaches the server.
    flight.result =
        fault.result.value_or(fault.reaches_server ? ask_server(flight.request) : HttpResult{});
    if (fault.cuts_reply_short) flight.result->body.resize(flight.result->body.size() / 2);
  }
  // With a delay of 3, three calls return false and the fourth returns true; with 0, the reply is
  // ready in the call that fetched it.
  return fault.frames_before_reply-- <= 0;
}

HttpResult Wire::ask_server(const stage::HttpRequest& request) {
  std::optional<HttpResult> arrived;
  network_->send(request, [&](const HttpResult& result) { arrived = result; });
  // Blocks the game's frame until the reply is in, however long the server takes in real time.
  for (; !arrived; network_->deliver()) std::this_thread::sleep_for(std::chrono::microseconds(100));
  return *arrived;
}

}  // namespace heartroom
