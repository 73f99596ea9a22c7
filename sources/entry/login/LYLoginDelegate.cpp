#include "entry/login/LYLoginDelegate.h"

#include "core/LYDataManager.h"
#include "core/ScreenLayer.h"
#include "core/net/LYNetManager.h"
#include "core/notification_names.h"
#include "entry/login/LYStartAnimation.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr float kNameScreenDelay = 1.0f;

}  // namespace

LYLoginDelegate::LYLoginDelegate() {
  observe(notification::kHttpError, &LYLoginDelegate::notification_http_error);
  observe(reply_notification(Command::kCheckAccount), &LYLoginDelegate::notification_900_callback);
}

LYLoginDelegate::~LYLoginDelegate() { log_line("LYLoginDelegate::~LYLoginDelegate."); }

void LYLoginDelegate::start_http_request() {
  GWLoading::showLoading();
  net().http_900_login_to_server();
}

// The server selection can fail while the launch scene still runs, and a box would leave with it.
// Timers fire after the change of scene.
void LYLoginDelegate::notification_http_error(const Notice& error) {
  after(0, [code = error.number] { show_status_box(code); });
}

void LYLoginDelegate::notification_900_callback(const Notice& is_new) {
  log_line("LYStartScene::notification_900_callback.");
  store().seed_energy_countdown();
  if (is_new.number != 0) {
    GWLoading::showLoading();
    after(kNameScreenDelay, &LYLoginDelegate::show_start_animation);
  } else {
    chain_->start_for_returning_player();
  }
}

void LYLoginDelegate::show_start_animation() { director().replace(LYStartAnimation::scene()); }

}  // namespace heartroom
