/*
 * Tests the widgets that only show something: the counting number, the outlined label, the
 * clipping mask and the reward reel. The fixture is the delegate of number and reel and writes
 * their calls as words into one list, so a test can check order and number together. Time advances
 * frame by frame, which makes every value in between visible. Label and mask are judged by the
 * pixels drawn.
 */
#include <gmock/gmock.h>

#include "tests/support/StageDriver.h"
#include "widgets/LYCommonRewardMaskLayer.h"
#include "widgets/TKFlashNumberLabel.h"
#include "widgets/TKStrokeLabelTTF.h"

namespace heartroom {
namespace {

using testing::ElementsAre;

struct Displays : testing::Test, TKFlashNumberLabelDelegate, LYCommonRewardMaskLayerDelegate {
  void will_number_scroll() override { reports.push_back("start"); }
  void did_number_stoped() override { reports.push_back("stop"); }
  void onScrollFinished() override { reports.push_back("rest"); }

  // With one frame as the interval, each `stage.step()` lets the label count once.
  TKFlashNumberLabel* show_number(const std::string& text, int step) {
    auto* label = stage.show(TKFlashNumberLabel::create_with_atlas("pic/base/ly_pingjia_coin.png",
                                                                   text, step, kFrameSeconds));
    label->set_delegate(this);
    return label;
  }

  StageDriver stage;
  std::vector<std::string> reports;
};

TEST_F(Displays, NumberStepsToItsTargetAndNoFurther) {
  // Each row lists every text the label may show. The last step is cut to the target (14, then 20
  // instead of 21), a negative target ends at 0, and a negative step still counts towards the
  // target by its size. In the last row 2147483645 + 5 would overflow an int, so the count must
  // stop at the largest value.
  const struct {
    const char* from;
    const char* to;
    int step;
    std::vector<std::string> shown;
  } cases[] = {
      {"", "20", 7, {"", "7", "14", "20"}},
      {"9", "-5", 4, {"9", "5", "1", "0"}},
      {"1", "3", -1, {"1", "2", "3"}},
      {"2147483640", "2147483647", 5, {"2147483640", "2147483645", "2147483647"}},
  };
  for (const auto& [from, to, step, expected] : cases) {
    reports.clear();
    auto* label = show_number(from, step);
    label->set_new_number(to);
    std::vector<std::string> shown{label->text()};
    // Ten frames are more than any row needs, so a count that ran past its target would show up as
    // an extra entry.
    for (int frame = 0; frame < 10; ++frame) {
      stage.step();
      if (label->text() != shown.back()) shown.push_back(label->text());
    }
    EXPECT_EQ(shown, expected);
    EXPECT_THAT(reports, ElementsAre("start", "stop"));
  }
}

TEST_F(Displays, ANewValueFinishesTheCountUnderWay) {
  auto* label = show_number("0", 1);
  label->set_new_number(100);
  stage.step(5);
  // The count to 100 is cut short: the label jumps to 100 and reports its stop before the count to
  // 50 starts.
  label->set_new_number(50);
  EXPECT_EQ(label->text(), "100");
  stage.step(5);
  // Asking for the same 50 again finishes that count at once and starts no other, hence two pairs
  // of reports and not three.
  label->set_new_number(50);
  EXPECT_EQ(label->text(), "50");
  EXPECT_THAT(reports, ElementsAre("start", "stop", "start", "stop"));
}

TEST_F(Displays, OutlinedLabelKeepsItsTwoColoursApart) {
  auto* label = stage.show(TKStrokeLabelTTF::create("■", kUiFont, 100, 4), {.at = centre()});
  label->setColor(kYellow);
  label->setStrokeColor(kRed);
  label->updateStroke();
  // An outline of 4 on each side adds 8 to width and height.
  EXPECT_EQ(label->size(), Size(label->label().width() + 8, label->label().height() + 8));
  EXPECT_EQ(stage.pixel_at(centre()), kYellow);
  EXPECT_EQ(stage.pixel_at(centre() + Point{42, 0}), kRed);
}

TEST_F(Displays, MaskClipsUnderAMirroredParent) {
  Node* mirror = stage.show(Node::create(), {.at = {400, 0}});
  mirror->set_scale(-1, 1);
  auto* mask = mirror->add(make<TKMaskLayer>());
  mask->init_with_rect({100, 100, 50, 60});
  mask->add(Layer::create(kRed));
  // The parent stands at x = 400 and is mirrored, so local x 100 to 150 becomes 400 - 150 = 250 to
  // 300. The width must come out positive, or the clipping would fail.
  EXPECT_EQ(mask->getViewRect(), Rect(250, 100, 50, 60));
  EXPECT_EQ(stage.pixel_at({275, 130}), kRed);
  EXPECT_NE(stage.pixel_at({245, 130}), kRed);
}

TEST_F(Displays, ReelRestsOnTheReward) {
  const std::pair<int, const char*> cases[] = {
      {1, "jiangli_coin.png"}, {2, "jiangli_gold.png"}, {3, "jiangli_energy.png"}};
  for (const auto& [type, icon] : cases) {
    reports.clear();
    auto* reel = stage.show(LYCommonRewardMaskLayer::create_with_reward(type, this));
    // After 375 frames the reel must still be turning, and 60 frames later it must have reported
    // its rest exactly once.
    stage.step(375);
    EXPECT_TRUE(reports.empty());
    stage.step(60);
    EXPECT_THAT(reports, ElementsAre("rest"));
    stage.screenshot("reel");

    // Searches the whole stage, since the reel has further icons outside its window. Just one may
    // overlap the window at rest, and it has to be the reward's.
    const auto in_window = stage.find_all([&](Node& node) {
      return dynamic_cast<Sprite*>(&node) && node.window_bounds().intersects(reel->getViewRect());
    });
    ASSERT_EQ(in_window.size(), 1u);
    EXPECT_THAT(static_cast<Sprite*>(in_window[0])->frame().name, testing::EndsWith(icon));
    EXPECT_NEAR(in_window[0]->window_bounds().centre().y, centre().y - 16.6, 0.1);
    // A reel left on the stage would add its icon to the next round's search.
    reel->remove_from_parent();
  }
}

}  // namespace
}  // namespace heartroom
