/*
 * Checks small parts of the room without the whole game: plain functions are called with values at
 * their limits, and the ticker runs on a bare stage, timed in frames.
 */
#include <gmock/gmock.h>

#include "room/LYNotice.h"
#include "room/companion/TouchReactions.h"
#include "room/companion/mood_looks.h"
#include "tests/support/StageDriver.h"

namespace heartroom {
namespace {

TEST(TouchReactions, AreasAreTestedFromTheHeadDown) {
  // Between head and body lies a gap: 200 is head and 150 is body, yet 181 is neither.
  const std::pair<Point, std::optional<FondleLocation>> cases[] = {
      {{0, 200}, FondleLocation::kHead},  {{0, 150}, FondleLocation::kBody},
      {{0, -22}, FondleLocation::kBody},  {{0, -60}, FondleLocation::kHips},
      {{0, -200}, FondleLocation::kLegs}, {{0, -400}, FondleLocation::kFeet},
      {{0, 181}, std::nullopt},           {{150, 0}, std::nullopt},
  };
  for (const auto& [point, area] : cases) EXPECT_EQ(body_area_at(point), area) << point.y;
}

TEST(TouchReactions, LongerLinesAreSetSmaller) {
  // Length is in bytes, and a common Chinese character takes three in UTF-8, so size 30 lasts for
  // ten characters.
  for (const auto& [bytes, size] : {std::pair{30, 30}, {31, 27}, {90, 23}, {120, 20}, {121, 18}}) {
    EXPECT_EQ(speech_size(bytes), size) << bytes;
  }
}

TEST(MoodFace, FollowsTheBandsAndIsAbsentOutsideThem) {
  // 0 stands for no face. The numbers do not rise or fall with the mood: 59 gives 1 and 60 gives
  // 3.
  for (const auto& [mood, face] :
       {std::pair{-1, 0}, {0, 6}, {19, 6}, {20, 5}, {59, 1}, {60, 3}, {100, 2}, {101, 0}}) {
    EXPECT_EQ(mood_face(mood), face) << mood;
  }
}

TEST(Ticker, ScrollsEachTextOnceInOrderAtAPointAFrame) {
  StageDriver stage;
  LYNotice* ticker = stage.show(LYNotice::create());
  for (const char* text : {"第一則", "", "第二則"}) ticker->addNotice(text);
  // A text starts at 576 and is gone once its full width has passed 0. The empty notice takes no
  // turn, so a few frames around that moment are enough to bring up the next text.
  const int frames_to_pass = 576 + static_cast<int>(stage.find_text("第一則")->width());

  stage.step(frames_to_pass - 2);
  EXPECT_TRUE(stage.shows_text("第一則"));
  stage.step(5);
  EXPECT_TRUE(stage.shows_text("第二則"));
  stage.step(frames_to_pass + 5);
  EXPECT_FALSE(stage.shows_text("則"));

  ticker->addNotice("第三則");
  EXPECT_EQ(stage.find_text("第三則")->position().x, 576);
}

TEST(Ticker, ALongTextStaysInsideTheBox) {
  StageDriver stage;
  stage.show(LYNotice::create())
      ->addNotice("每天簽到都有小禮物，答對八題還能抽獎，別忘了回來看看他！");
  stage.step(700);
  stage.screenshot("ticker");
  const Node& label = *stage.find_text("每天");
  const float y = label.window_bounds().centre().y;
  // The limits lie near 32 and 608, which makes a box 576 wide in the middle of a 640 window.
  EXPECT_TRUE(label.is_clipped_at({30, y}));
  EXPECT_FALSE(label.is_clipped_at({34, y}));
  EXPECT_FALSE(label.is_clipped_at({606, y}));
  EXPECT_TRUE(label.is_clipped_at({610, y}));
}

}  // namespace
}  // namespace heartroom
