/*
 * Carries out the start-up from on_enter: it preloads the audio, initialises the data store, asks
 * the director for the login screen and then sends the server selection. The reply to that request
 * sets a flag in the store, through which the result outlives this scene.
 */
#include "entry/login/LYStartScene.h"

#include "core/LYAudioManager.h"
#include "core/LYDataManager.h"
#include "core/build_settings.h"
#include "core/net/LYNetManager.h"
#include "entry/login/LYLoginLayer2.h"
#include "widgets/GWLoading.h"

namespace heartroom {

LYStartScene::~LYStartScene() { log_line("LYStartScene::::~LYStartScene."); }

// A failed selection is not observed here: the login screen exists by then, and reports it.
void LYStartScene::on_enter() {
  check_client_status();
  // The observer is registered and the address is set before selectServer sends, so the request
  // has a destination and its reply a listener.
  observe(reply_notification(Command::kSelectServer), &LYStartScene::notification_999_callback);
  // Music that is already playing goes on instead of starting over.
  if (!audio().is_music_playing()) sound().play_music(kMenuMusic, true);
  net().setIp_port(server_selection_url());
  selectServer();
}

void LYStartScene::check_client_status() {
  sound().preload_audios();
  load_data();
  log_line("LYStartScene::show_login_scene()....");
  show_login_scene();
}

void LYStartScene::load_data() {
  log_line("LYStartScene::load_data ....");
  store().init_data_manager();
}

void LYStartScene::show_login_scene() {
  log_line("LYStartScene::show_login_scene()....2");
  director().replace(Scene::create(LYLoginLayer2::create()), Transition::cross_fade(0.3f));
}

void LYStartScene::selectServer() {
  GWLoading::showLoading();
  net().http_999_select_server(client_token());
}

void LYStartScene::notification_999_callback() {
  log_line("LYStartScene::notification_999_callback");
  store().setHasSelectServer(true);
}

}  // namespace heartroom
