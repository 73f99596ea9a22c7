#include "core/ScreenLayer.h"

#include "core/LYDataManager.h"
#include "core/notification_names.h"
#include "utils/TKAppUtils.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr float kBackKeyDelay = 0.5f;

}  // namespace

GWMessageBox* show_status_box(int code, int z) {
  GWLoading::stop();
  const std::string text = TKAppUtils::http_error_message_with_status_code(code);
  // Several screens may hear of one failure, as both do during a transition; one box is enough.
  for (const auto& child : running_scene()->children()) {
    auto* box = dynamic_cast<GWMessageBox*>(child.get());
    if (box && !box->is_closing() && box->getMessage() == text) return box;
  }
  return GWMessageBox::show(text, {.z = z});
}

void ScreenLayer::release_waiting_screens(Node& root, int status) {
  if (auto* screen = dynamic_cast<ScreenLayer*>(&root)) screen->on_request_failed_(status);
  for (const Ref<Node>& child : std::vector(root.children())) {
    release_waiting_screens(*child, status);
  }
}

void ScreenLayer::unlock_waiting_screens(Node& root) {
  if (auto* screen = dynamic_cast<ScreenLayer*>(&root)) screen->unlock_();
  for (const Ref<Node>& child : std::vector(root.children())) unlock_waiting_screens(*child);
}

void ScreenLayer::on_reply(Command command, NoticeHandler handler) {
  observe(reply_notification(command), [handler = std::move(handler)](const Notice& notice) {
    GWLoading::stop();
    handler(notice);
  });
}

void ScreenLayer::show_request_errors(RequestErrorOptions options) {
  on_request_failed_ = options.also;
  unlock_ = options.also;
  observe(notification::kHttpError, [options](const Notice& error) {
    options.also();
    GWMessageBox* box = show_status_box(error.number, options.z);
    box->set_position(window_size().at(0.5, options.height));
  });
}

void ScreenLayer::on_request_error(const Handler<int>& handler, Callback unlock) {
  on_request_failed_ = handler;
  unlock_ = std::move(unlock);
  observe(notification::kHttpError,
          [this](const Notice& error) { on_request_failed_(error.number); });
}

void ScreenLayer::enable_back_key_soon() { after(kBackKeyDelay, &ScreenLayer::openKeypadEnabled); }

void ScreenLayer::on_back() {
  if (store().getYinDaoBool()) return;
  const int children = static_cast<int>(running_scene()->children().size());
  log_line("===== children_num: %d", children);
  if (children <= 1) keyBackClicked();
}

void ScreenLayer::on_exit() {
  // A screen that is covered within its first moments still has its Back key when it returns.
  if (is_scheduled(&ScreenLayer::openKeypadEnabled)) openKeypadEnabled();
  cancel_timers();
  stop_observing_all();
  on_request_failed_ = nullptr;
  unlock_ = nullptr;
  purge_unused_pictures();
}

}  // namespace heartroom
