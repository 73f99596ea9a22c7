// Listens to the mixer through the SDL driver that writes its output to a file.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "platform/storage/files.h"
#include "tests/platform/Probe.h"

namespace heartroom {
namespace {

class Sound : public PlatformTest {
 protected:
  ~Sound() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  void open_device(const char* sdl_driver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, sdl_driver, SDL_HINT_OVERRIDE);
    SDL_setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
    audio().open_device();
  }

  /// Whether there is any sound once a second or so has been played, which takes much less.
  bool is_heard_later() const {
    constexpr std::size_t kSecond = 44100 * 4;
    const auto later = std::filesystem::file_size(output_) + kSecond;
    while (std::filesystem::file_size(output_) < later + kSecond) std::this_thread::yield();
    return read_file(output_)->substr(later, kSecond) != std::string(kSecond, '\0');
  }

  /// Saves 800 samples of a steady level, a tenth of a second, as a WAV file.
  static std::string save_short_tune() {
    using namespace std::string_literals;
    const std::string path = writable_path("tune.wav");
    write_file(path,
               "RIFF\x44\x03\0\0WAVE"
               "fmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0"
               "data\x20\x03\0\0"s +
                   std::string(800, '\xC0'));
    return path;
  }

 private:
  const std::string output_ = writable_path("output.raw");
};

TEST_F(Sound, MusicLoopsPausesAtOnceAndResumes) {
  open_device("disk");
  const std::string tune = save_short_tune();
  audio().play_music(tune, true);
  audio().pause_music();
  EXPECT_TRUE(audio().is_music_playing());
  EXPECT_FALSE(is_heard_later());
  audio().resume_music();
  EXPECT_TRUE(is_heard_later());

  audio().pause_music();
  audio().play_music(tune, true);
  EXPECT_TRUE(is_heard_later());
  audio().play_music(tune, false);
  EXPECT_FALSE(is_heard_later());
}

TEST_F(Sound, WithoutADeviceMusicKeepsItsStateInSilence) {
  open_device("no such driver");
  EXPECT_THAT(driver.log(), testing::HasSubstr("without sound"));
  audio().play_music(save_short_tune(), true);
  audio().pause_music();
  EXPECT_TRUE(audio().is_music_playing());
  audio().stop_music();
  EXPECT_FALSE(audio().is_music_playing());
}

}  // namespace
}  // namespace heartroom
