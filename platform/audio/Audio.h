#pragma once

#include <memory>
#include <string>

namespace stage {

/// One channel of music and several of effects, from packaged files. Without a sound device it
/// keeps the same state and stays silent. A file that is missing is logged.
class Audio {
 public:
  Audio();
  ~Audio();

  /// Starts making sound, if the machine has a device for it.
  void open_device();

  void preload_music(const std::string& path);
  void play_music(const std::string& path, bool loop);
  void pause_music();
  void resume_music();
  void stop_music();
  /// Paused music counts as playing.
  bool is_music_playing() const { return !track_.empty(); }
  bool is_music_paused() const { return music_paused_; }
  /// The path of the music that is playing, or "".
  const std::string& track() const { return track_; }
  /// From 0 to 1.
  void set_music_volume(float volume);

  void preload_effect(const std::string& path);
  /// Returns a number for `stop_effect`, or -1 when nothing plays.
  int play_effect(const std::string& path, bool loop = false);
  void stop_effect(int effect);
  void pause_effects();
  void resume_effects();
  void stop_effects();
  void set_effects_volume(float volume);

 private:
  class Device;

  std::unique_ptr<Device> device_;
  std::string track_;
  bool music_paused_ = false;
};

Audio& audio();

}  // namespace stage
