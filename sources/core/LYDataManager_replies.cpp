// The envelope of every reply, and the statuses that the data store answers itself.
#include "core/LYDataManager.h"
#include "core/ScreenLayer.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "core/net/reply_handlers.h"
#include "core/net/secret_masking.h"
#include "core/notification_names.h"
#include "utils/TKAppUtils.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr int kSuccess = 0;
constexpr int kServerNotAnswering = 7;
constexpr int kLoginBarred = 1001;
constexpr int kNotLoggedIn = 1002;
constexpr int kLoggedInElsewhere = 9009;

constexpr GW_BUTTON_TYPE kLogInAgainBox{1002};
constexpr int kSessionBoxDepth = 4000;
constexpr float kReloginFadeSeconds = 0.3f;

/// A refusal needs no known command: it may be the answer to a request the server could not read.
bool is_envelope(const JsonNode& reply) {
  if (!reply["cmd_id"].is_int() || !reply["status"].is_int()) return false;
  return reply["status"].as_int() != kSuccess || is_known_command(reply["cmd_id"].as_int());
}

/// Nothing is posted for such a reply, yet the player must be told and the screen set free.
void drop_unreadable_reply() {
  log_line("LYDataManager::http_response_handle json reader error.");
  ScreenLayer::release_waiting_screens(*running_scene(), kUnknownErrorStatus);
  show_status_box(kUnknownErrorStatus);
}

}  // namespace

void LYDataManager::http_response_handle(std::string_view reply) {
  log_line("LYDataManager receive data: \n%s", mask_secrets(reply).c_str());
  const JsonNode envelope = JsonNode::parse(reply).value_or(JsonNode());
  if (!is_envelope(envelope)) {
    drop_unreadable_reply();
  } else if (const int status = envelope["status"].as_int(); status != kSuccess) {
    handle_refusal(status);
  } else {
    handle_result(static_cast<Command>(envelope["cmd_id"].as_int()), envelope["result"]);
  }
}

void LYDataManager::http_response_error(int code) { post(notification::kHttpError, code); }

void LYDataManager::handle_refusal(int status) {
  switch (status) {
    case kLoginBarred:
      return show_session_box(status, nullptr, GW_BUTTON_TYPE::kNotice);
    case kNotLoggedIn:
      return show_session_box(status, this, kLogInAgainBox);
    case kServerNotAnswering:
    case kLoggedInElsewhere:
      return show_session_box(status, this, GW_BUTTON_TYPE::kNotice);
    default:
      return post(notification::kHttpError, status);
  }
}

void LYDataManager::show_session_box(int status, GWMessageBoxDelegate* delegate,
                                     GW_BUTTON_TYPE type) {
  GWLoading::stop();
  // Only the barred login leaves the player on his screen for good.
  if (!delegate) ScreenLayer::unlock_waiting_screens(*running_scene());
  GWMessageBox::show(TKAppUtils::http_error_message_with_status_code(status),
                     {.type = type, .delegate = delegate, .z = kSessionBoxDepth});
  net().stop_tick();
}

void LYDataManager::message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                                    GW_BUTTON_TAGS) {
  box->animation_out();
  if (type == kLogInAgainBox) {
    log_line("reloginning ...");
    observe(notification::kHttpRelogin, &LYDataManager::http_relogin_back);
    net().http_905_relogin();
  } else {
    log_line("relogin canceled");
    onExit();
  }
}

void LYDataManager::http_relogin_back() {
  // A first login that was cut short has not fetched the companions, and must start over.
  const bool has_companions = !manpets_.getManpets().empty();
  director().replace(has_companions ? screens().hub_scene() : screens().launch_scene(),
                     Transition::fade(kReloginFadeSeconds, kWhite));
}

void LYDataManager::onExit() { director().quit(); }

}  // namespace heartroom
