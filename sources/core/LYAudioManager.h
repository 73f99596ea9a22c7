#pragma once

#include <string>

namespace heartroom {

inline constexpr char kMenuMusic[] = "audio/mp3/music_bg_choose.ogg";
inline constexpr char kRoomMusic[] = "audio/mp3/music_main_bg2.ogg";
inline constexpr char kStoryMusic[] = "audio/mp3/music_bg_story.ogg";
inline constexpr char kMiniGameMusic[] = "audio/mp3/music_bg_lives.ogg";

/// Plays music and effects as far as the player's two saved switches allow.
/// What ignores the switches (stopping, pausing, asking what plays) is on the platform's `audio()`.
class LYAudioManager {
 public:
  static LYAudioManager& get_instance();
  LYAudioManager() { init_audio_manager(); }

  void preload_audios();

  bool is_music_on() const { return music_on_; }
  bool is_effect_on() const { return effect_on_; }
  /// These save the player's choice. To silence the effects once, use `audio().stop_effects()`.
  void set_music_on(bool on);
  void set_effect_on(bool on);

  /// With music off the track waits, paused, for the switch.
  void play_music(const std::string& file, bool loop);
  /// Loops `file` in place of the music that is playing; does nothing when none is.
  void change_music(const std::string& file);
  /// Returns the effect's id, or 0 with effects off.
  int play_effect(const std::string& file, bool loop);
  void resume_music();
  void resume_all_effects();

 private:
  void init_audio_manager();

  bool music_on_ = false;
  bool effect_on_ = false;
};

inline LYAudioManager& sound() { return LYAudioManager::get_instance(); }

}  // namespace heartroom
