/*
 * Puts the player's two saved switches between the game and the platform's audio. Each switch is
 * held in a field that the play and resume calls check, and its setter changes field, saved
 * setting and platform together.
 */
#include "core/LYAudioManager.h"

#include "core/settings_keys.h"
#include "utils/prelude.h"

namespace heartroom {
namespace {

void save_switch(const char* key, bool on) {
  settings().set(key, on);
  settings().flush();
}

}  // namespace

LYAudioManager& LYAudioManager::get_instance() { return shared<LYAudioManager>(); }

void LYAudioManager::init_audio_manager() {
  audio().set_music_volume(1);
  audio().set_effects_volume(1);
  // Both switches count as on until a choice is saved. The setters also write the value back and
  // apply it to the platform.
  set_music_on(settings().get_bool(setting::kMusicOn, true));
  set_effect_on(settings().get_bool(setting::kEffectsOn, true));
}

void LYAudioManager::preload_audios() {
  for (const char* track : {kStoryMusic, kMiniGameMusic, kMenuMusic, kRoomMusic}) {
    audio().preload_music(track);
  }
}

void LYAudioManager::set_music_on(bool on) {
  music_on_ = on;
  save_switch(setting::kMusicOn, on);
  on ? audio().resume_music() : audio().pause_music();
}

void LYAudioManager::set_effect_on(bool on) {
  effect_on_ = on;
  save_switch(setting::kEffectsOn, on);
  // Effects are stopped rather than paused, unlike music, which waits to be resumed.
  on ? audio().resume_effects() : audio().stop_effects();
}

void LYAudioManager::play_music(const std::string& file, bool loop) {
  audio().play_music(file, loop);
  // The track is started even with music off, so that `set_music_on(true)` has one to resume.
  if (!music_on_) audio().pause_music();
}

void LYAudioManager::change_music(const std::string& file) {
  if (!audio().is_music_playing()) return;
  audio().stop_music();
  play_music(file, true);
}

int LYAudioManager::play_effect(const std::string& file, bool loop) {
  return effect_on_ ? audio().play_effect(file, loop) : 0;
}

void LYAudioManager::resume_music() {
  if (music_on_) audio().resume_music();
}

void LYAudioManager::resume_all_effects() {
  if (effect_on_) audio().resume_effects();
}

}  // namespace heartroom
