/*
 * Checks the chapter list and its panel: which chapters open, how Back unwinds them, and what
 * starting a chapter costs. Progress and energy are set in the database before go_to_chapters()
 * logs in. The tests then tap cards and boxes, and read the outcome from the screen, the player's
 * model and the count of 302, the request that starts a chapter.
 */
#include <gmock/gmock.h>

#include "core/LYDataManager.h"
#include "core/tutorial_keys.h"
#include "room/LYMainScene.h"
#include "server/store/Database.h"
#include "story/chapters/ChapterPanel.h"
#include "story/player/LYStoryScene.h"
#include "tests/story/Reader.h"

namespace heartroom {
namespace {

constexpr char kLocked[] = "該章節暫未開啓";
constexpr char kStart[] = "qj_chapterStart_normal.png";

class ChapterList : public testing::Test {
 protected:
  Reader game;
};

class ChapterListAtWidth : public ChapterList, public testing::WithParamInterface<int> {};
AT_BOTH_WIDTHS(ChapterListAtWidth);

TEST_P(ChapterListAtWidth, ControlsLieInTheTutorialsTapAreas) {
  // Areas are given relative to the window's centre, so they hold at both widths. {-139, 385, 134,
  // 50} has its middle at (-72, 410) from there.
  const auto covers_middle_of = [](const Node& control, Rect area) {
    return control.contains(centre() + area.centre());
  };
  game.pass_chapters(1);
  game.go_to_chapters(GetParam());
  game.screenshot("chapter-list");
  EXPECT_TRUE(covers_middle_of(game.wait_for_picture("qj_s1_selected.png"), {-139, 385, 134, 50}));

  // Taps blindly at the place (181.5, 242.5) from the centre, so the panel opens only if the first
  // card's arrow really lies there.
  game.tap(centre() + Rect{147, 209, 69, 67}.centre());
  ASSERT_TRUE(game.find<ChapterPanel>());
  EXPECT_TRUE(game.shows_text("黑暗身世的落魄少爺"));
  EXPECT_TRUE(game.shows_text("0 / 6"));
  EXPECT_TRUE(covers_middle_of(game.wait_for_picture(kStart), {149, -103, 85, 85}));
  game.screenshot("chapter-panel");
}

TEST_F(ChapterList, AChapterWaitsForTheOneBeforeAndForItsSeries) {
  game.pass_chapters(1);
  game.go_to_chapters();
  game.tap_chapter(3);
  game.confirm_box(kLocked);

  // One passed chapter is not enough for the second series, so even its first chapter is locked.
  game.tap_picture("qj_s2_normal.png");
  game.tap_chapter(1);
  game.confirm_box(kLocked);

  // Switches back to the first series by the tutorial's message instead of a tap. Chapter 2 then
  // opens because chapter 1 is passed.
  post(tutorial::kSelectFirstSeries);
  game.tap_chapter(2);
  EXPECT_TRUE(game.find<ChapterPanel>());
}

TEST_F(ChapterList, BackClosesThePanelFirstAndThenLeaves) {
  game.go_to_chapters();
  game.tap_chapter(1);
  // The open panel must swallow this tap. The check after Back, that series 1 is still selected,
  // proves it.
  game.tap_picture("qj_s2_normal.png");
  EXPECT_TRUE(game.find<ChapterPanel>());

  game.press_back();
  EXPECT_FALSE(game.find<ChapterPanel>());
  EXPECT_TRUE(game.shows_picture("qj_s1_selected.png"));
  game.press_back();
  game.wait_for<LYMainScene>();
}

TEST_F(ChapterList, ShortEnergyIsOfferedForSaleAndNothingStartsWithoutIt) {
  // A start costs 5, so 4 is one short.
  game.database().run("UPDATE players SET energy = 4");
  game.go_to_chapters();
  game.tap_chapter(1);
  game.tap_picture(kStart);
  game.confirm_box("體力不夠了");
  game.wait_for_text("是否花費");
  EXPECT_EQ(game.wire().count(302), 0);

  game.run_for(0.5f);
  game.tap_picture("ly_btn_begin_normal.png");
  game.run_for(0.5f);
  // Less than 100 gold means the purchase was paid, and the same start button now works.
  EXPECT_LT(player().getGold(), 100u);
  game.tap_picture(kStart);
  game.wait_for<LYStoryScene>();
}

TEST_F(ChapterList, ARefusedStartCostsNothingAndCanBeTriedAgain) {
  game.database().run("UPDATE players SET energy = 5");
  game.go_to_chapters();
  game.tap_chapter(1);
  // Only the next 302 fails. The energy is still 5 after it, and the second tap takes it to 0.
  game.wire().fail_next(302);
  game.tap_picture(kStart);
  game.confirm_box();
  EXPECT_EQ(player().getEnergy(), 5);

  game.tap_picture(kStart);
  game.wait_for<LYStoryScene>();
  EXPECT_EQ(player().getEnergy(), 0);
}

}  // namespace
}  // namespace heartroom
