/*
 * Follows a picture from the desktop into the game, whether it comes from the file chooser program
 * or is offered as a dropped file. The game's side is played through host methods found by name:
 * one asks, one is polled until the photo is ready, and one gives its path. A shell script named
 * zenity takes the chooser's place, so each test decides what it answers.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "host/PictureChooser.h"
#include "platform/base/host_methods.h"
#include "platform/storage/files.h"
#include "tests/support/StageDriver.h"

namespace heartroom {
namespace {

class Photo : public testing::Test {
 protected:
  // The data folder goes in front, so the script is found before an installed program of the same
  // name. The variable belongs to the whole process, hence the destructor puts it back.
  Photo() { setenv("PATH", (driver.data_folder() + ":" + usual_search_path_).c_str(), 1); }
  ~Photo() override { setenv("PATH", usual_search_path_.c_str(), 1); }

  /// Makes a request, with a shell command in the place of the desktop's file chooser.
  void ask(const std::string& dialog) {
    write_file(writable_path("zenity"), "#!/bin/sh\n" + dialog);
    std::filesystem::permissions(writable_path("zenity"), std::filesystem::perms::owner_all);
    find_host_method("Java_takePhotoes", "(I)V")(2);
  }

  static bool is_ready() { return find_host_method("getpathStatus", "()Z")({}).as_bool(); }

  static Bitmap await_photo() {
    while (!is_ready()) std::this_thread::yield();
    const Value path = find_host_method("getPhotoPath", "()Ljava/lang/String;")({});
    return Bitmap::decode(read_file(path.as_text()).value());
  }

  /// Saves a wide picture: a square of `colour` between black margins.
  static std::string save_picture(const std::string& name, Colour colour) {
    Bitmap bitmap{900, 300};
    // Columns 300 to 599 get the colour: for i = 1250, in column 350 of the second row, 1250 / 300
    // is 4 and 4 % 3 is 1.
    for (int i = 0; i < 900 * 300; ++i) bitmap.pixels.push_back(i / 300 % 3 == 1 ? colour : kBlack);
    bitmap.save_png(writable_path(name));
    return writable_path(name);
  }

  StageDriver driver;
  PictureChooser chooser;

 private:
  const std::string usual_search_path_ = std::getenv("PATH");
};

TEST_F(Photo, TheChosenFileIsCroppedAndShrunkToFitTheFrame) {
  ask("echo '" + save_picture("我的 $照片.png", kRed) + "'");
  EXPECT_EQ(await_photo().pixels, std::vector(100 * 100, kRed));
}

TEST_F(Photo, ADroppedFileCountsOnlyWhenAskedForAndWhenItIsAPicture) {
  // Does not answer within the test, so only an offered file can end the request.
  constexpr char kUndecidedDialog[] = "exec sleep 3600";
  const std::string red = save_picture("red.png", kRed);
  chooser.offer(red);
  EXPECT_FALSE(is_ready());

  ask(kUndecidedDialog);
  chooser.offer(writable_path("zenity"));
  while (driver.log().find("cannot be used") == std::string::npos) ASSERT_FALSE(is_ready());
  chooser.offer(red);
  EXPECT_EQ(await_photo().at(0, 0), kRed);

  ask(kUndecidedDialog);
  // A new request must not be met by the photo of the one before.
  EXPECT_FALSE(is_ready());
  chooser.offer(save_picture("yellow.png", kYellow));
  EXPECT_EQ(await_photo().at(0, 0), kYellow);
}

}  // namespace
}  // namespace heartroom
