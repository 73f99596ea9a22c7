/*
 * Turns a command into a form body, posts it, and passes the outcome to the data store. A sender
 * calls send, which checks the user id and picks the data value; send_form adds the session id and
 * records the command; post_data makes the transfer. Posting also clears the idle count that
 * decides when the next heartbeat is due.
 */
#include "core/net/LYNetManager.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "core/net/secret_masking.h"
#include "platform/net/http.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

using enum Command;

constexpr int kTimeoutSeconds = 30;
// The pause between start_tick_soon and the first counted frame.
constexpr float kHeartbeatStartDelay = 6;
constexpr float kIdleLimitSeconds = 50;

/// The commands that are not sent before a login.
constexpr Command kNeedUserId[] = {kBuyEnergy,         kRenameCompanion, kSignIn,
                                   kSignInState,       kExtraSignIn,     kFlowersReceivedReward,
                                   kFlowersSentReward, kSearch,          kRanking,
                                   kColourScore,       kMails,           kAchievements,
                                   kCompanions,        kBulletin};

/// These send an empty data value; every other command without members sends a JSON null.
constexpr Command kSendNoData[] = {
    kBuyEnergy,         kOwnSocialRecord, kFriends,   kMessages, kFlowersReceivedReward,
    kFlowersSentReward, kAchievements,    kCompanions};

bool is_among(Command command, const auto& commands) {
  return std::ranges::find(commands, command) != std::end(commands);
}

}  // namespace

LYNetManager& LYNetManager::get_instance() { return shared<LYNetManager>(); }

void LYNetManager::init_net_manager() { delegate_ = &LYDataManager::get_instance(); }

void LYNetManager::send(Command command, unsigned user_id, const JsonNode& data) {
  // Only the listed commands are stopped here; any other goes out with user id 0.
  if (user_id == 0 && is_among(command, kNeedUserId)) {
    log_line("User_id can't be 0.");
    // No reply will come to take down the indicator that the caller has put up.
    GWLoading::stop();
    return;
  }
  // kFriends therefore ends in "data=", while kProfile, which has no members either, ends in
  // "data=null".
  send_form(command, user_id, "data",
            is_among(command, kSendNoData) ? "" : compact_json(data.raw()));
}

void LYNetManager::send_form(Command command, unsigned user_id, const char* name,
                             const std::string& value) {
  // The heartbeat comes through here too, so it also clears the count and replaces the tag.
  setReconnect_times(0);
  setRequest_tag(std::to_string(static_cast<int>(command)));
  // The server takes the last value raw, so nothing is URL-encoded.
  post_data(format("%s=%s&%s=%s&%s=%u&%s=%s", "cmd_id", request_tag_.c_str(), "session_id",
                   session_id_.c_str(), "user_id", user_id, name, value.c_str()),
            ip_port_);
}

void LYNetManager::post_data(const std::string& body, const std::string& url) {
  // The heartbeat is posted here as well, so it clears its own count; otherwise count_idle_time
  // would send one on every frame once the limit was reached.
  reset_ticks();
  if (body.empty()) {
    log_line(":::: Request data must not null!~");
    return;
  }
  // The body can hold passwords and tokens, so only its masked form may reach the log.
  log_line("postdata: %s", mask_secrets(body).c_str());
  // The delegate pointer is copied into the callback, which therefore does not need this object
  // when the reply arrives.
  http_post({url, body, kTimeoutSeconds}, [delegate = delegate_](const HttpResult& result) {
    // Zero means only that the transfer completed; whether the server accepted the command is for
    // the delegate to read from the body.
    if (result.error == 0) {
      delegate->http_response_handle(result.body);
    } else {
      log_line("response error: %d", result.error);
      delegate->http_response_error(result.error);
    }
  });
}

void LYNetManager::start_tick_soon() { after(kHeartbeatStartDelay, &LYNetManager::start_tick); }

void LYNetManager::start_tick() {
  log_line("LYNetManager::start_tick.");
  every_frame(&LYNetManager::count_idle_time);
}

void LYNetManager::count_idle_time(float seconds) {
  idle_seconds_ += seconds;
  // Frames of 0.02 seconds add up to the limit after about 2500 calls without a post.
  if (idle_seconds_ >= kIdleLimitSeconds) http_910_get_current_time();
}

}  // namespace heartroom
