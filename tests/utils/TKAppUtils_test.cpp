/*
 * Checks the helpers for number pictures, animations, trees of nodes, text and messages, mostly at
 * their limits. Those that draw or move something run on a StageDriver, whose clock the test
 * advances itself.
 */
#include "utils/TKAppUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/StageDriver.h"

namespace heartroom {
namespace {

using testing::ElementsAre;

// The strip runs 1 to 9 and then 0, so digit d lies in cell d - 1 and zero in cell 9: 305 gives 2,
// 9, 4.
TEST(TKAppUtils, NumbersAreCutFromAStripThatEndsInZero) {
  const StageDriver stage;
  const std::string strip = "pic/base/ly_num_level.png";
  const float cell = picture(strip).size().width / 10;
  const auto cells_of = [&](int value) {
    const Ref<Node> number = TKAppUtils::get_pic_number(strip, value);
    std::vector<int> cells;
    for (const auto& digit : number->children()) {
      // The digits stand edge to edge from the left; the count so far is the index of this one.
      EXPECT_FLOAT_EQ(digit->position().x, cells.size() * cell);
      cells.push_back(
          static_cast<int>(dynamic_cast<Sprite&>(*digit).frame().area.centre().x / cell));
    }
    return cells;
  };
  EXPECT_THAT(cells_of(305), ElementsAre(2, 9, 4));
  // Negative values are drawn as 0.
  EXPECT_THAT(cells_of(-4), ElementsAre(9));
  // Nine digits are one too many: the leading 1 is dropped and the last eight are drawn.
  EXPECT_THAT(cells_of(102345678), ElementsAre(9, 1, 2, 3, 4, 5, 6, 7));
}

TEST(TKAppUtils, AnimationsLeaveOutFramesThatTheSheetLacks) {
  const StageDriver stage;
  load_sheet("pic/common/loading.plist");
  const Animation spinner = TKAppUtils::animationWithFrame("load%d.png", 12, 2, 0.1f);
  ASSERT_EQ(spinner.frames.size(), 7);
  EXPECT_EQ(spinner.frames.front().name, "load2.png");
  // A request may yield no frames at all, and the result is then empty.
  EXPECT_TRUE(TKAppUtils::animationWithFrame("load%d.png", 1, 8, 0.1f).frames.empty());
}

TEST(TKAppUtils, ATreeIsPausedAsItStoodAtTheTime) {
  StageDriver stage;
  Node* root = stage.show(Node::create());
  Node* early = root->add(Node::create())->add(Node::create());
  early->run(move_by(1, {60, 0}));
  // Pausing reaches down to grandchildren but covers only the nodes present now. The one added
  // next moves its full 60.
  TKAppUtils::operate_all_scheduel_and_actions(*root, TKOperateType::kPause);
  Node* late = root->add(Node::create());
  late->run(move_by(1, {60, 0}));
  stage.run_for(2);
  EXPECT_EQ(early->position().x, 0);
  EXPECT_FLOAT_EQ(late->position().x, 60);

  TKAppUtils::operate_all_scheduel_and_actions(*root, TKOperateType::kResume);
  stage.run_for(0.5f);
  TKAppUtils::operate_all_scheduel_and_actions(*root, TKOperateType::kStop);
  stage.run_for(2);
  // Half a second of the one-second move covers 30 of the 60. The tolerance allows for whole
  // frames, and stopping keeps the rest from running.
  EXPECT_NEAR(early->position().x, 30, 2);
}

TEST(TKAppUtils, TheGlowSwellsAfreshEachRound) {
  StageDriver stage;
  Node* glow = stage.show(Node::create());
  glow->run(TKAppUtils::pulsing_glow());
  // A round lasts about 1.9 seconds. The second one fails if size or opacity is not set back at
  // its start.
  for (int round = 0; round < 2; ++round) {
    stage.run_for(0.2f);
    EXPECT_NEAR(glow->scale_x(), 1, 0.02);
    EXPECT_GT(glow->opacity(), 240);
    stage.run_for(1.5f);
    EXPECT_NEAR(glow->scale_x(), 1.33, 0.01);
    EXPECT_EQ(glow->opacity(), 0);
    stage.run_for(0.2f);
  }
}

// Pieces are appended to what the vector holds. An empty text gives one empty piece, and an empty
// separator leaves the text whole.
TEST(TKAppUtils, SplittingKeepsEmptyPieces) {
  std::vector<std::string> pieces;
  TKAppUtils::split("a, , b, ", ", ", pieces);
  TKAppUtils::split("", "-", pieces);
  TKAppUtils::split("c", "", pieces);
  EXPECT_THAT(pieces, ElementsAre("a", "", "b", "", "", "c"));
}

TEST(TKAppUtils, UnlistedStatusesAndLevelsGetTheDefaultTexts) {
  EXPECT_EQ(TKAppUtils::http_error_message_with_status_code(9104), "未定義錯誤資訊");
  EXPECT_EQ(TKAppUtils::http_error_message_with_status_code(9106), "偶霸在裝扮中,請稍後重試");
  EXPECT_THAT(TKAppUtils::format_levelup_info(-1), testing::FieldsAre(-1, 3, "恭喜升級", ""));
}

}  // namespace
}  // namespace heartroom
