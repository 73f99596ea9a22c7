/*
 * Plays whole chapters and checks what the story does on the way and what it leaves behind: typing
 * and tapping, the auto and fast modes, the log, good and bad endings, and the way back to the
 * room. Reader does the walking, and its copy of the script says which line should be on the
 * screen. Most waits are on the stepped clock, so their lengths are part of the checks. Player
 * data is changed before begin() where the log in has to see it.
 */
#include <gmock/gmock.h>

#include "core/LYAudioManager.h"
#include "core/LYDataManager.h"
#include "core/tutorial_keys.h"
#include "entry/profile/LYInformationLayer.h"
#include "platform/audio/Audio.h"
#include "room/LYMainScene.h"
#include "room/level/LYLevelUp.h"
#include "server/store/Database.h"
#include "story/chapters/ChapterPanel.h"
#include "story/player/ChoiceBars.h"
#include "story/player/LYLabelColorLayer.h"
#include "story/player/LYStoryResult.h"
#include "story/player/LYStoryScene.h"
#include "tests/story/Reader.h"

namespace heartroom {
namespace {

using testing::HasSubstr;

class Story : public testing::Test {
 protected:
  // Marks the chapters before this one as passed, since the list would refuse it otherwise;
  // chapter 1 needs none.
  void begin(int chapter = 1, int window_width = kNarrowWindow) {
    game.pass_chapters(chapter - 1);
    game.go_to_chapters(window_width);
    game.start_chapter(chapter);
  }

  // Needs the chapter list on the screen. A locked chapter brings up a box instead of the panel.
  bool can_open(int chapter) {
    game.tap_chapter(chapter);
    return game.find<ChapterPanel>() != nullptr;
  }

  Reader game;
};

class StoryAtWidth : public Story, public testing::WithParamInterface<int> {};
AT_BOTH_WIDTHS(StoryAtWidth);

TEST_P(StoryAtWidth, AGoodEndPaysWhatItShowsAndOpensTheNextChapter) {
  begin(1, GetParam());
  const unsigned exp_before = player().getExp();
  // Stops once the sixth line is typed out in full, since said() grows character by character.
  game.tap_until([&] { return game.said() == game.line(5).getSaid(); });
  game.screenshot("story-line");
  game.tap_until_choices();
  game.run_for(1);
  game.screenshot("story-choices");

  game.tap_picture("qj_huikan1.png");
  EXPECT_TRUE(game.shows_text(game.line(1).getName() + "\n\t" + game.line(1).getSaid()));
  game.screenshot("story-log");
  game.tap_picture("hy_youjiantou_normal.png");
  EXPECT_FALSE(game.shows_text(game.line(9).getSaid()));
  EXPECT_TRUE(game.shows_text(game.line(10).getSaid()));
  game.tap_picture("qj_fanhui1.png");
  EXPECT_FALSE(game.find<LYLabelColorLayer>());

  game.read_to_end(true);
  game.run_for(1.7f);
  game.screenshot("story-good-end");
  EXPECT_GT(player().getExp(), exp_before);
  // The result has to show exactly the experience that the player gained, whatever amount was
  // rolled.
  EXPECT_THAT(game.texts(), testing::Contains(std::to_string(player().getExp() - exp_before)));

  game.leave_result();
  game.open_chapter_list();
  EXPECT_TRUE(can_open(2));
}

TEST_P(StoryAtWidth, ABadEndPaysAndOpensNothing) {
  begin(1, GetParam());
  game.read_to_end(false);
  game.run_for(1.4f);
  game.screenshot("story-bad-end");
  EXPECT_TRUE(game.shows_picture("qj_res_heart2_left.png"));
  // 306 goes out only for a passed chapter, so a bad end must not send it, and chapter 2 stays
  // locked.
  EXPECT_EQ(game.wire().count(306), 0);

  game.leave_result();
  game.open_chapter_list();
  EXPECT_FALSE(can_open(2));
}

/// A companion, one of his series, and the width of the window.
using Role = std::tuple<int, int, int>;
// Does not build on the Story fixture, because companion and series are fixed when a Reader is
// made.
class EverySeries : public testing::TestWithParam<Role> {};

// Covers eight companions in the first series and four more pairs in later ones, alternating the
// widths instead of running each pair at both.
INSTANTIATE_TEST_SUITE_P(
    Story, EverySeries,
    testing::Values(Role{101, 80100, kNarrowWindow}, Role{102, 80100, kWideWindow},
                    Role{103, 80100, kNarrowWindow}, Role{104, 80100, kWideWindow},
                    Role{105, 80100, kNarrowWindow}, Role{106, 80100, kWideWindow},
                    Role{107, 80100, kNarrowWindow}, Role{108, 80100, kWideWindow},
                    Role{101, 80200, kWideWindow}, Role{102, 80200, kNarrowWindow},
                    Role{103, 80200, kWideWindow}, Role{104, 80300, kNarrowWindow}));

TEST_P(EverySeries, CanBeOpenedAndItsFirstChapterPassed) {
  const auto [companion, series, window_width] = GetParam();
  Reader game(companion, series);
  game.go_to_chapters(window_width);
  game.tap_chapter(1);
  game.screenshot(format("series-%d-%d-panel", series, companion));

  game.start_chapter(1);
  game.tap_until_choices();
  game.run_for(1);
  game.screenshot(format("series-%d-%d-choices", series, companion));
  game.read_to_end(true);
  game.leave_result();

  game.open_chapter_list();
  game.tap_chapter(2);
  EXPECT_TRUE(game.find<ChapterPanel>());
}

TEST_F(Story, TheSixthChapterOpensTheNextSeries) {
  begin(6);
  game.read_to_end(true);
  game.leave_result();
  // After the last chapter the good end also asks for the series that follows 80100.
  EXPECT_THAT(game.wire().last(301).data, HasSubstr("80200"));

  game.open_chapter_list();
  game.tap_picture("qj_s2_normal.png");
  EXPECT_TRUE(can_open(1));
}

TEST_F(Story, ATapCompletesTheLineAndADoubleTapDoesNotSkipIt) {
  begin();
  // The first character is already there when begin() returns. At about one each tenth of a
  // second, nine more follow in 0.95 seconds, which makes ten.
  game.run_for(0.95f);
  EXPECT_EQ(characters(game.said()).size(), 10u);

  game.tap_page();
  game.tap_page();
  game.run_for(2);
  EXPECT_EQ(game.said(), game.line(0).getSaid());

  game.tap_page();
  game.run_for(0.5f);
  // The new line is still being typed, so only its beginning can be compared.
  EXPECT_TRUE(game.line(1).getSaid().starts_with(game.said()));
}

TEST_F(Story, AutoModeWaitsAtAChoiceAndThenGoesOnByItself) {
  begin();
  game.tap_picture("qj_zidong1.png");
  game.wait_for<ChoiceBars>(120);
  // Ten seconds without an answer must not move the story on. choose() then still finds the bars,
  // and after it the mode carries on to the result without a tap.
  game.run_for(10);
  game.choose(true);
  game.wait_for<LYStoryResult>(120);
}

TEST_F(Story, LeavingFastModeAndTappingSkipsNoLineAndEndsOnlyOnce) {
  begin();
  // Leaves fast mode after 0.3 seconds and taps at once, so that a pending advance and the tap
  // fall together. Five seconds then let the line type out. One call may move the story by one
  // line only.
  const auto hurry_past_line = [&] {
    game.tap_picture("qj_kuaijin1.png");
    game.run_for(0.3f);
    game.tap_picture("qj_zanting.png");
    game.tap_page();
    game.run_for(5);
  };
  hurry_past_line();
  EXPECT_EQ(game.said(), game.line(1).getSaid());

  game.tap_until_choices();
  game.choose(true);
  game.run_for(2);
  // Holds the reply back for an hour, so the ending stays open while more taps arrive and a second
  // 303 would show up in the count.
  game.wire().delay_next_reply(303, 60 * 60);
  // The loop stops as soon as the ending is sent; ten lines are its limit.
  for (int line = 0; line < 10 && game.wire().count(303) == 0; ++line) hurry_past_line();
  game.tap_page();
  EXPECT_EQ(game.wire().count(303), 1);
  EXPECT_EQ(game.wire().count(306), 1);
}

TEST_F(Story, UnderTheLogOnlyTheAdvanceAlreadyDueComesAndClosingItEndsTheMode) {
  begin();
  game.tap_picture("qj_kuaijin1.png");
  game.run_for(0.3f);
  game.tap_picture("qj_huikan1.png");
  game.run_for(5);
  EXPECT_EQ(game.said(), game.line(1).getSaid());
  game.tap_picture("qj_fanhui1.png");
  game.run_for(3);
  EXPECT_EQ(game.said(), game.line(1).getSaid());
}

TEST_F(Story, AfterAFailedEndingTheQuitBoxStillLeadsOut) {
  begin();
  EXPECT_EQ(audio().track(), kStoryMusic);
  game.wire().fail_next(303);
  game.read_to_end(false);
  game.confirm_box();
  // A tap after the failure must not send the ending again.
  game.tap_page();
  EXPECT_EQ(game.wire().count(303), 1);

  game.press_back();
  // Back and the button on the page ask the same question. Refusing it keeps the story open, and
  // agreeing leads out even though the ending was not accepted.
  game.cancel_box("退出劇情模式");
  game.tap_picture("qj_fanhui1.png");
  game.confirm_box("退出劇情模式");
  game.wait_for<LYMainScene>();
  EXPECT_FALSE(store().getInGame());
  EXPECT_EQ(audio().track(), kRoomMusic);
}

TEST_F(Story, ALevelUpIsCelebratedBeforeTheRoom) {
  // The experience of one good end on top of 2999 is enough for the next level.
  game.database().run("UPDATE players SET exp = 2999 WHERE account IS NOT NULL");
  begin();
  game.read_to_end(true);
  game.leave_result();
  ASSERT_TRUE(game.find<LYLevelUp>());
  game.run_for(5);
  game.tap_picture("ui_btn_take_normal.png");
  // The first call only brought up the level-up. The result is still beneath it and needs another
  // tap to lead to the room.
  game.leave_result();
  EXPECT_TRUE(game.find<LYMainScene>());
  EXPECT_FALSE(game.find<LYLevelUp>());
}

TEST_F(Story, ReachingLevelSevenOpensTheProfileFormOverTheResult) {
  game.database().run("UPDATE players SET level = 6, exp = 1649 WHERE account IS NOT NULL");
  begin();
  game.read_to_end(true);
  game.leave_result();
  game.run_for(5);
  game.tap_picture("ui_btn_take_normal.png");
  game.wait_for<LYInformationLayer>();
  game.screenshot("story-profile-form");
  // This tap would leave the result, but the form lies over it and has to hold it back.
  game.leave_result();
  ASSERT_TRUE(game.find<LYInformationLayer>());

  game.tap_picture("sc_back_normal.png");
  EXPECT_FALSE(game.shows_box());
  game.leave_result();
  EXPECT_TRUE(game.find<LYMainScene>());
}

TEST_F(Story, AtLevelZeroTheEndingIsTheTutorialsFirstStep) {
  game.go_to_chapters();
  // The level is lowered only once the list is open, so that the log in and the way through the
  // room run as for level 8.
  game.database().run("UPDATE players SET level = 0, exp = 0 WHERE account IS NOT NULL");
  game.start_chapter(1);
  game.tap_until_choices();
  game.choose(true);
  // The level-up comes here without leave_result(), and the room follows by itself.
  game.tap_until([&] { return game.find<LYLevelUp>(); });
  game.settle();
  EXPECT_TRUE(game.find<LYMainScene>());
  EXPECT_EQ(player().getLevel(), 1);
  EXPECT_TRUE(tutorial::is_set(tutorial::kStoryStepOver));
}

TEST_F(Story, AChapterWithoutAFileLeadsBackToTheRoom) {
  game.go_to_chapters();
  game.tap_chapter(1);
  // The reply names a series that has no script, and the game goes by the reply rather than by the
  // card that was tapped.
  game.wire().answer_next(302, R"({"cmd_id":302,"status":0,"result":{"story_id":80400}})");
  // start_chapter() cannot be used, since it waits for a first line that will not come.
  game.tap_picture("qj_chapterStart_normal.png");
  game.wait_for<LYMainScene>();
  EXPECT_THAT(game.log(), HasSubstr("has no line 0"));
}

}  // namespace
}  // namespace heartroom
