/*
 * Plays music and effects through SDL_mixer and keeps track of the current music. The device is
 * absent until it opens successfully; until then calls update the track and the paused flag but
 * make no sound. The device loads each sound on first use and keeps it, so preloading just does
 * that work early.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "platform/base/Owned.h"
#include "platform/base/QuietStandardError.h"
#include "platform/base/log.h"
#include "platform/base/shared.h"
#include "platform/storage/files.h"

namespace stage {
namespace {

constexpr int kAllChannels = -1;
constexpr int kEndlessly = -1;
constexpr int kBufferSamples = 2048;

int mixer_volume(float volume) {
  // Values outside 0 to 1 are clamped first; 0.5 gives half the mixer's maximum.
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

bool is_packaged(const std::string& path) {
  if (file_exists(path)) return true;
  log_line("The sound \"%s\" is missing.", path.c_str());
  return false;
}

}  // namespace

/// The open mixer, and the sounds that it has loaded.
class Audio::Device {
 public:
  ~Device() {
    // Sounds must be freed while the mixer is open. Left to the members' own destructors, they
    // would go after it had closed.
    music_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Mix_Music* music(const std::string& path) {
    auto& loaded = music_[path];
    // A failed load leaves the entry empty, so the next request tries again. The device keeps
    // ownership of the returned pointer.
    if (!loaded) loaded.reset(Mix_LoadMUS(find_file(path).c_str()));
    return loaded.get();
  }

  Mix_Chunk* effect(const std::string& path) {
    auto& loaded = effects_[path];
    if (!loaded) loaded.reset(Mix_LoadWAV(find_file(path).c_str()));
    return loaded.get();
  }

 private:
  std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>> music_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
};

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::open_device() {
  if (device_) return;
  const QuietStandardError quiet;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    return log_line("Running without sound: %s", Mix_GetError());
  }
  // Made only once the mixer is open, since its destructor closes it.
  device_ = std::make_unique<Device>();
}

void Audio::preload_music(const std::string& path) {
  if (is_packaged(path) && device_) device_->music(path);
}

void Audio::play_music(const std::string& path, bool loop) {
  // Stopping clears the track and the paused flag, so new music never starts out marked as paused.
  stop_music();
  track_ = path;
  // For music 1 means play once, whereas effects count extra repeats and take 0.
  if (is_packaged(path) && device_) Mix_PlayMusic(device_->music(path), loop ? kEndlessly : 1);
}

void Audio::pause_music() {
  music_paused_ = true;
  if (device_) Mix_PauseMusic();
}

void Audio::resume_music() {
  music_paused_ = false;
  if (device_) Mix_ResumeMusic();
}

void Audio::stop_music() {
  track_.clear();
  music_paused_ = false;
  if (device_) Mix_HaltMusic();
}

void Audio::set_music_volume(float volume) {
  if (device_) Mix_VolumeMusic(mixer_volume(volume));
}

void Audio::preload_effect(const std::string& path) {
  if (is_packaged(path) && device_) device_->effect(path);
}

int Audio::play_effect(const std::string& path, bool loop) {
  // The mixer also returns -1 when no channel is free, so callers have one failure value to check.
  if (!is_packaged(path) || !device_) return -1;
  return Mix_PlayChannel(kAllChannels, device_->effect(path), loop ? kEndlessly : 0);
}

void Audio::stop_effect(int effect) {
  // The lower bound matters: to the mixer -1 means every channel, so passing on a failed play
  // would silence all effects.
  if (device_ && effect >= 0 && effect < MIX_CHANNELS) Mix_HaltChannel(effect);
}

void Audio::pause_effects() {
  if (device_) Mix_Pause(kAllChannels);
}

void Audio::resume_effects() {
  if (device_) Mix_Resume(kAllChannels);
}

void Audio::stop_effects() {
  if (device_) Mix_HaltChannel(kAllChannels);
}

void Audio::set_effects_volume(float volume) {
  if (device_) Mix_Volume(kAllChannels, mixer_volume(volume));
}

Audio& audio() { return shared<Audio>(); }

}  // namespace stage
