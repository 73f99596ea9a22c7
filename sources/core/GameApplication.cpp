/*
 * Starts the game by setting up what the first scene relies on and then showing it, and pauses and
 * resumes the director and the sound as the platform moves the game away and back.
 */
#include "core/GameApplication.h"

#include "core/LYAudioManager.h"
#include "core/LYDataManager.h"
#include "core/build_settings.h"
#include "core/net/secret_masking.h"
#include "core/notification_names.h"
#include "platform/storage/files.h"

namespace heartroom {
namespace {

constexpr Size kDesignSize{640, 1136};

}  // namespace

GameApplication::GameApplication(std::unique_ptr<Screens> screens, std::string server_selection_url)
    : screens_(std::move(screens)), server_selection_url_(std::move(server_selection_url)) {}

bool GameApplication::on_launch() {
  log_line("Heartroom is launching.");
  // Has to come before `after_platform_login`, which asks `screens()` for the launch scene. The
  // move leaves `screens_` null, so a launch can be done once only.
  install_screens(std::move(screens_));
  if (!server_selection_url_.empty()) override_server_selection_url(server_selection_url_);
  director().set_design_size(kDesignSize);
  store().setCustom_id(device_id());
  log_line("========Customid:%s=========", kMaskedSecret);
  add_search_path("res/");
  after_platform_login();
  return true;
}

void GameApplication::after_platform_login() { director().replace(screens().launch_scene()); }

void GameApplication::on_background() {
  director().pause();
  audio().pause_music();
  audio().pause_effects();
  post(notification::kEnterBackground);
}

void GameApplication::on_foreground() {
  director().resume();
  // Goes through `sound()`, not `audio()`, so that what the player has switched off stays silent.
  sound().resume_music();
  sound().resume_all_effects();
  post(notification::kEnterForeground);
}

}  // namespace heartroom
