/*
 * Exercises the services around the core: music, the saved login, alarms, spoken lines and the
 * bridge to the host's photo functions. The tests act through the public calls and then compare
 * with what the stage, the files in the data folder or the packaged tables hold. Several repeat a
 * step with damaged or absent data to pin down what is returned then.
 */
#include <filesystem>
#include <set>

#include "core/LYAudioManager.h"
#include "core/LYFondleItem.h"
#include "core/LYJNIManager.h"
#include "core/LYLocalNotif.h"
#include "core/saved_login.h"
#include "platform/base/host_methods.h"
#include "platform/storage/files.h"
#include "platform/storage/property_list.h"
#include "tests/core/CoreFixture.h"

namespace heartroom {
namespace {

using Services = CoreFixture;

TEST_F(Services, MusicThatIsSwitchedOffStaysPaused) {
  listen_for({"APP_ENTER_BACKGROUND_EVENT", "APP_ENTER_FOREGROUND_EVENT"});
  sound().set_music_on(false);
  // The choice of track is noted even while music is off: switching it on later starts kRoomMusic,
  // the last one asked for.
  sound().play_music(kMenuMusic, true);
  sound().change_music(kRoomMusic);
  stage.set_in_background(true);
  stage.set_in_background(false);
  EXPECT_TRUE(audio().is_music_paused());
  // A new manager also reports music as off, so the choice is stored outside the object.
  EXPECT_FALSE(LYAudioManager().is_music_on());
  EXPECT_THAT(heard, ElementsAre("APP_ENTER_BACKGROUND_EVENT", "APP_ENTER_FOREGROUND_EVENT"));

  sound().set_music_on(true);
  EXPECT_EQ(audio().track(), kRoomMusic);
  stage.set_in_background(true);
  EXPECT_TRUE(audio().is_music_paused());
  stage.set_in_background(false);
  EXPECT_FALSE(audio().is_music_paused());
}

TEST_F(Services, TheSavedPasswordIsSealedUnderAPrivateKey) {
  namespace fs = std::filesystem;
  save_login("someone", "hunter22");
  // Searches the files themselves, so the password may not turn up in readable form wherever it
  // was put. An entry that cannot be read counts as empty.
  for (const auto& file : fs::directory_iterator(stage.data_folder())) {
    EXPECT_THAT(read_file(file.path()).value_or(""), Not(HasSubstr("hunter22"))) << file;
  }
  const std::string key = writable_path("password.key");
  EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  store().init_data_manager();
  EXPECT_EQ(store().getStrUsr(), "someone");
  EXPECT_EQ(store().getStrPwd(), "hunter22");

  // With a different key the sealed text no longer opens, and the password reads as empty instead
  // of as garbage.
  write_file(key, std::string(64, 'a'));
  EXPECT_EQ(saved_password(), "");
  // Saving must recover from an unusable key file, or the player could not store a login again.
  write_file(key, "damaged");
  save_login("someone", "again123");
  EXPECT_EQ(saved_password(), "again123");
}

TEST_F(Services, APlainPasswordIsReadAndADamagedOneForgotten) {
  save_login("someone", "hunter22");
  // Text without the sealed: prefix is returned as it stands. With the prefix but nothing, too
  // little or non-hexadecimal text after it, the result is empty.
  const std::pair<const char*, const char*> cases[] = {
      {"plain123", "plain123"}, {"sealed:", ""}, {"sealed:00ff", ""}, {"sealed:xyz", ""}};
  for (const auto& [saved, read] : cases) {
    settings().set("pword", saved);
    EXPECT_EQ(saved_password(), read);
  }
}

TEST_F(Services, AlarmsTakeTheVoiceOfTheCompanionUnlockedLast) {
  Value expected = read_property_list("config/clock.plist")["1"];
  // The order matters: 102 comes first and 101 last, so the saved file must name 101.
  for (const int pet : {102, 101}) {
    const auto alarms = LYLocalNotif::create();
    alarms->updateWithPet(pet);
    alarms->saveToFile(kAlarmFile);
  }
  const Value saved = read_property_list(writable_path(kAlarmFile))["1"];
  expected.set("pet", "101");
  expected.set("sound", "audio/clocksound/clock_101_2_1.wav");
  // Guards the loop below. Had the packaged table failed to load, expected would hold just the two
  // keys set here and the comparison would prove little.
  ASSERT_EQ(expected.size(), 9);
  for (const std::string& key : expected.keys()) EXPECT_EQ(saved[key], expected[key]) << key;

  // A damaged saved file must not leave the player without alarms. An index equal to the item
  // count is out of range and gives null.
  write_file(writable_path(kAlarmFile), "damaged");
  const auto alarms = LYLocalNotif::create();
  EXPECT_NE(alarms->localNotifItemWithIndex(1), nullptr);
  EXPECT_EQ(alarms->localNotifItemWithIndex(alarms->allItemCount()), nullptr);
}

TEST_F(Services, SpeechComesFromTheTouchedAreaAtRandom) {
  const Value area = read_property_list("story_pet/fondlePet.plist")[101].at(2);
  std::set<std::string> lines;
  for (const Value& line : area.items()) lines.insert(line["word"].as_text());

  const LYFondleItem table = LYFondleItem::get_instance();
  std::set<std::string> spoken;
  // Equality needs each line to turn up at least once. With five equally likely lines, a given one
  // is missed with a chance of 0.8^200, about 4 in 10^20.
  for (int touch = 0; touch < 200; ++touch) {
    spoken.insert(table.getFondInfo_withPet(101, FondleLocation::kHips).value().word);
  }
  EXPECT_EQ(spoken, lines);
  EXPECT_FALSE(table.getFondInfo_withPet(109, FondleLocation::kHead));
  EXPECT_FALSE(table.getFondInfo_withPet(101, FondleLocation{99}));
  EXPECT_TRUE(LYFondleItem::get_Main_Instance().getMainFondInfo_withPet(108));
}

TEST_F(Services, ThePhotoBridgeIsHarmlessUntilTheHostOffersIt) {
  LYJNIManager::Java_takePhoto(LYJNIManager::kCamera);
  // Has no effect while the host offers no methods: the status remains false.
  LYJNIManager::setpathStatus(true);
  EXPECT_FALSE(LYJNIManager::getpathStatus());
  EXPECT_EQ(LYJNIManager::getPhotoPath(), "");

  Value mode;
  // Both lambdas refer to the local mode, so they may be called only while this test runs. The
  // status turns true because kGallery reaches the host as 2.
  define_host_method("Java_takePhotoes", "(I)V", [&](const Value& asked) { return mode = asked; });
  define_host_method("getpathStatus", "()Z", [&](const Value&) { return mode.as_int() == 2; });
  LYJNIManager::Java_takePhoto(LYJNIManager::kGallery);
  EXPECT_TRUE(LYJNIManager::getpathStatus());
}

}  // namespace
}  // namespace heartroom
