/*
 * Fills in the profile form and the feedback form with touches and typed text, then checks what is
 * stored, sent and shown again. The profile fixture opens the form at login, and its helpers work
 * the drop-downs, the fields and the keyboard. Both forms check their text when it is submitted,
 * so several cases submit while something is still being typed or fails on the way.
 */
#include <algorithm>

#include "core/LYDataManager.h"
#include "entry/feedback/LYAdviceLayer.h"
#include "entry/hub/hub_buttons.h"
#include "entry/profile/LYInformationLayer.h"
#include "platform/base/host_methods.h"
#include "platform/storage/files.h"
#include "tests/support/Journey.h"
#include "widgets/text/form_fields.h"

namespace heartroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

class ProfileJourney : public JourneyAtWidth {
 protected:
  ProfileJourney() {
    game.log_in(account_at_level(6), width());
    open_form();
  }

  void open_form() {
    game.tap_picture("c_info_bg.png");
    game.wait_for<LYInformationLayer>();
  }
  void close_form() { game.tap_picture("sc_back_normal.png"); }
  void close_keyboard() {
    game.tap(window_size().at(0.03, 0.93));
    game.run_for(0.3f);
  }
  void save() {
    game.tap_text("保 存");
    game.settle();
  }
  // A rewarded section shows one ui_right.png, and a completely filled form has six.
  std::size_t ticks() const { return game.find_pictures("ui_right.png").size(); }

  /// Rows are counted from the top.
  void choose(int row, const std::string& choice) {
    auto arrows = game.find_pictures("DropDown_normal.png");
    // Window y grows upward, so sorting from the largest y down puts the top row at index 0.
    std::ranges::sort(arrows, std::greater(), [](Node* arrow) { return arrow->to_window({}).y; });
    game.tap(*arrows.at(row));
    game.run_for(0.4f);
    if (row == 0) game.screenshot("profile-drop-down");
    game.tap_text(choice);
    game.run_for(0.5f);
  }
  void type_birthday(const std::string& digits) {
    game.tap(game.find<LYZLCursorTextField>()->getRect().centre());
    game.type(digits);
  }
  void type_description(const std::string& text) {
    game.tap(*game.find<LYJYTextField>());
    game.type(text);
    game.run_for(0.3f);
  }
};
AT_BOTH_WIDTHS(ProfileJourney);

TEST_P(ProfileJourney, FilledFormIsRewardedAndComesBackFilled) {
  game.screenshot("profile-empty");
  // Saving an empty form must not send a request.
  save();
  EXPECT_EQ(game.wire().count(914), 0);

  choose(0, "基隆");
  choose(1, "150");
  choose(2, "45");
  type_birthday("19921222");
  close_keyboard();
  // Marital status keeps the last touch. Traits toggle, so touching 溫柔 twice takes it off again
  // and three traits remain.
  for (const char* choice : {"已婚", "未婚", "知性", "溫柔", "幽默", "溫柔", "陽光"})
    game.tap_text(choice);
  type_description("喜歡貓&下雨天");
  game.screenshot("profile-description");
  close_keyboard();
  save();
  EXPECT_EQ(ticks(), 6U);
  ASSERT_GT(player().getCoin(), 10000U);
  game.wait_for_text(std::to_string(player().getCoin()), 2);

  close_form();
  EXPECT_EQ(game.find<ProgressBar>()->percent(), 100);
  const Profile& stored = store().getInformation();
  EXPECT_THAT(stored.hobbys, ElementsAre(5, 4, 2));
  EXPECT_EQ(stored.married, 2);

  open_form();
  game.screenshot("profile-filled");
  EXPECT_THAT(game.texts(),
              IsSupersetOf({"基隆", "150", "45", "19921222", "摩羯", "喜歡貓&下雨天"}));
  EXPECT_EQ(ticks(), 6U);
  // Three traits and one marital status make four selected dots.
  EXPECT_EQ(game.find_pictures("r_dot_selected.png").size(), 4U);
  save();
  // The stored traits 5, 4 and 2 appear here in rising order, at the head of eight ids.
  EXPECT_THAT(game.wire().last(914).data, HasSubstr("\"user_data_id\":[2,4,5,8,9,10,11,12]"));
}

TEST_P(ProfileJourney, HalfASectionEarnsNoTickAndAFailedSaveNone) {
  // Row 1 without row 2 leaves its section half filled, while the marital status completes a
  // section by itself. The second save therefore earns exactly one tick.
  choose(1, "150");
  game.tap_text("未婚");
  game.wire().fail_next(914);
  save();
  game.confirm_box();
  EXPECT_EQ(ticks(), 0U);
  save();
  EXPECT_EQ(ticks(), 1U);
  close_form();
  // One section of six: 100 / 6 is 16 in whole numbers.
  EXPECT_EQ(game.find<ProgressBar>()->percent(), 16);
}

TEST_P(ProfileJourney, SaveChecksWhatIsStillBeingTyped) {
  // April has 30 days, so the 31st must be refused. The keyboard is left open, which means save
  // has to read the entry without waiting for it to close.
  type_birthday("19910431");
  save();
  game.confirm_box("生日輸入有誤");
  EXPECT_EQ(game.wire().count(914), 0);

  std::string kept;
  for (int i = 0; i < 33; ++i) kept += "喵";
  // 33 characters are kept and the 34th is dropped. The limit counts characters, not bytes, as 喵
  // takes three bytes in UTF-8.
  type_description(kept + "汪");
  save();
  EXPECT_EQ(store().getInformation().personal_desc, kept);

  game.run_for(0.3f);
  // Half a date is left behind on purpose: closing the form does not check it, only saving does.
  type_birthday("1991");
  close_form();
  EXPECT_FALSE(game.shows_box());
}

TEST_P(ProfileJourney, PhotoFromTheHostIsFittedToItsFrameUnlessItCannotBeLoaded) {
  std::string path = "/no/such/photo.png";
  bool ready = false;
  // These four methods play the host's side of picking a photo. They capture `path` and `ready` by
  // reference, so changing `path` later changes what the next pick returns.
  define_host_method("Java_takePhotoes", "(I)V", [&](const Value&) { return ready = true; });
  define_host_method("getpathStatus", "()Z", [&](const Value&) { return ready; });
  define_host_method("setpathStatus", "(Z)V",
                     [&](const Value& flag) { return ready = flag.as_bool(); });
  define_host_method("getPhotoPath", "()Ljava/lang/String;", [&](const Value&) { return path; });
  game.allow_missing_pictures();

  game.tap_text("拍照上傳");
  game.step(2);
  // The first path names no file, so the placeholder picture has to stay.
  EXPECT_TRUE(game.shows_picture("l_quick_login.png"));
  path = find_file("pic/start/st_bgimage.jpg");
  game.tap_text("手機上傳");
  const Rect photo = game.wait_for_picture("st_bgimage.jpg").window_bounds();
  const Rect frame = game.wait_for_picture("head_bg.png").window_bounds();
  game.screenshot("profile-photo");
  // The tolerance lets the photo be as wide as the frame or up to 10 narrower, but never wider;
  // the height follows the same rule.
  EXPECT_NEAR(photo.width, frame.width - 5, 5);
  EXPECT_NEAR(photo.height, frame.height - 5, 5);
  EXPECT_FALSE(game.shows_picture("l_quick_login.png"));
}

using Feedback = JourneyAtWidth;
AT_BOTH_WIDTHS(Feedback);

TEST_P(Feedback, OnlyCleanTextReachesTheServer) {
  game.log_in(account_at_level(5), width());
  game.tap_picture("c_shezhi1.png");
  game.tap_picture("m_jianyi_on.png");
  game.tap_picture("gw_btn_done_normal.png");
  game.wait_for_hub();
  // An empty suggestion is let through to the server.
  EXPECT_EQ(game.wire().last(404).data, "{\"suggest\":\"\"}\n");
  game.wire().forget_requests();

  game.tap_picture("c_shezhi1.png");
  game.tap_picture("m_jianyi_on.png");
  game.tap(game.wait_for<LYJYTextField>());
  game.type("希望多一點故事，笨蛋");
  game.run_for(1);
  game.screenshot("feedback");
  game.tap_picture("gw_btn_done_normal.png");
  // Back is pressed while the warning is open and must not remove it, since the box is confirmed
  // right after.
  game.press_back();
  game.confirm_box("存在敏感字元");
  EXPECT_EQ(game.wire().count(404), 0);

  game.tap(game.wait_for<LYJYTextField>());
  // Removes 笨蛋 and the comma before it, three characters, which leaves the clean sentence.
  game.backspace(3);
  game.wire().fail_next(404);
  game.tap_picture("gw_btn_done_normal.png");
  game.confirm_box();
  game.tap_picture("gw_btn_done_normal.png");
  game.wait_for_hub();
  EXPECT_EQ(game.wire().last(404).data, "{\"suggest\":\"希望多一點故事\"}\n");
  // Four submissions were made: empty, refused, failed and accepted. They leave a single row.
  EXPECT_EQ(game.database().number("SELECT count(*) FROM feedback"), 1);
}

}  // namespace
}  // namespace heartroom
