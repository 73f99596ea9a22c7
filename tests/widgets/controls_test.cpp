/*
 * Tests the touch controls (button, pass-through menu, scroll view with its bar, drop-down list)
 * with simulated fingers at fixed window points. The helpers place each control at a known spot
 * and size, and the expected numbers follow from that geometry. Button events are collected
 * through the fixture, which is itself the listener. Tests with two controls on the stage check
 * which of them gets the touch.
 */
#include <gmock/gmock.h>

#include "tests/support/StageDriver.h"
#include "widgets/LYDropDownList.h"
#include "widgets/LYSelectedBoxLayer.h"
#include "widgets/NQButton.h"
#include "widgets/TKBarScrollView.h"
#include "widgets/TKMenu.h"
#include "widgets/UIConfig.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

using testing::ElementsAre;

struct Controls : testing::Test, NQButtonListener {
  void handleButtonEvent(const Touch&, NQButtonEvent event, NQButton*) override {
    events.push_back(event);
  }

  NQButton* show_button() {
    return stage.show(NQButton::create({.normal = "pic/sc/sc_back_normal.png",
                                        .selected = "pic/sc/sc_back_selected.png",
                                        .size = {100, 60},
                                        .listener = this}),
                      {.at = {300, 300}});
  }

  /// A view of 300 x 400 at (100, 100).
  TKBarScrollView* show_list(float content_height) {
    const auto content = Layer::create({185, 163, 227}, {300, content_height});
    return stage.show(TKBarScrollView::create(content, {300, 400}, "pic/haoyou/hy_scrollBar_Bg.png",
                                              "pic/haoyou/hy_scrollBar.png"),
                      {.at = {100, 100}});
  }

  LYDropDownList* show_drop_down(const std::vector<std::string>& choices) {
    return stage.show(LYDropDownList::createMyList("pic/information/data_body.png", choices, true),
                      {.at = centre()});
  }

  StageDriver stage;
  std::vector<NQButtonEvent> events;
};

TEST_F(Controls, ButtonHasAMarginAtItsSidesOnly) {
  show_button();
  // The button is 100 x 60 around (300, 300), so it spans x 250 to 350 and y 270 to 330. At the
  // side a touch counts down to about x = 235, some 15 outside the picture; at the top it ends at
  // 330, which is already out.
  const std::pair<Point, bool> cases[] = {
      {{236, 300}, true}, {{234, 300}, false}, {{300, 329}, true}, {{300, 330}, false}};
  for (const auto& [at, hits] : cases) {
    events.clear();
    stage.tap(at);
    EXPECT_EQ(!events.empty(), hits) << at.x << ", " << at.y;
  }
}

TEST_F(Controls, ButtonReportsAReleaseAnywhereAndNothingWhenOff) {
  auto* button = show_button();
  stage.press({300, 300});
  EXPECT_TRUE(stage.shows_picture("sc_back_selected.png"));
  // The finger leaves the button before it lifts, yet the release is still reported and the normal
  // picture returns.
  stage.move_finger({10, 10});
  stage.release();
  EXPECT_FALSE(stage.shows_picture("sc_back_selected.png"));

  button->setIsTouchEnable(false);
  stage.tap({300, 300});
  button->setIsTouchEnable(true);
  button->set_visible(false);
  stage.tap({300, 300});
  // These three events belong to the first gesture. Neither the disabled nor the invisible button
  // adds one.
  EXPECT_THAT(events, ElementsAre(NQButtonEvent::kPressed, NQButtonEvent::kMoved,
                                  NQButtonEvent::kReleased));
}

TEST_F(Controls, SizesGrowWithTheContentScale) {
  EXPECT_EQ(UIConfig::fit({54, 48}, true, 2), Size(108, 96));
  // With `false` the height is also stretched by 1136 / 960: 48 * 2 * 1136 / 960 = 113.6, against
  // 96 above.
  EXPECT_FLOAT_EQ(UIConfig::fit({54, 48}, false, 2).height, 48 * 2 * 1136 / 960.0f);
}

TEST_F(Controls, PassThroughMenuFiresForATapButScrollsForADrag) {
  const ScrollView& view = *show_list(1000)->getScrollView();
  int fired = 0;
  stage.show(TKMenu::at_origin())->add(back_button([&] { ++fired; }), {.at = {200, 200}});
  // The menu lies over the list. A drag of 45 that begins there goes to the list, whose offset
  // rises from -600, and the button stays silent.
  stage.drag({200, 180}, {200, 225});
  EXPECT_EQ(fired, 0);
  EXPECT_GT(view.offset().y, -600);
  stage.tap({200, 200});
  EXPECT_EQ(fired, 1);
}

TEST_F(Controls, ThumbAndContentMoveEachOther) {
  auto* list = show_list(1000);
  const ScrollView& view = *list->getScrollView();
  const auto thumb = [&] { return list->thumb().window_bounds(); };
  // The list starts at its top: 400 of view minus 1000 of content is -600. The thumb takes the
  // same share of the track, 400 * 400 / 1000 = 160, and so spans y 340 to 500.
  EXPECT_EQ(view.offset().y, -600);
  EXPECT_EQ(thumb(), Rect(400, 340, 12, 160));

  // The thumb can travel 400 - 160 = 240 while the content travels 600, so 100 down the track
  // moves the content by 250, from -600 to -350.
  stage.drag(thumb().centre(), thumb().centre() - Point{0, 100});
  EXPECT_NEAR(view.offset().y, -350, 0.1);
  EXPECT_NEAR(thumb().y, 240, 0.1);
  stage.screenshot("scroll-bar");

  // The finger goes far below the track, but thumb and content stop at their ends, y = 100 and
  // offset 0.
  stage.drag(thumb().centre(), {406, 7});
  EXPECT_EQ(view.offset().y, 0);
  stage.press({200, 200});
  // While the finger is held, the content may be pulled past its end. The thumb doesn't follow and
  // stays at y = 100.
  stage.move_finger({200, 300});
  EXPECT_GT(view.offset().y, 0);
  EXPECT_NEAR(thumb().y, 100, 0.1);
}

TEST_F(Controls, ThumbFillsTheTrackWhenEverythingFits) {
  // One content exactly as tall as the view and one shorter: in both cases there is nothing to
  // scroll, so dragging the thumb must not move it.
  for (const float height : {400, 150}) {
    const Node& thumb = show_list(height)->thumb();
    stage.drag({406, 300}, {406, 200});
    EXPECT_EQ(thumb.window_bounds(), Rect(400, 100, 12, 400));
  }
}

TEST_F(Controls, DropDownTakesTheTouchedChoice) {
  auto* drop_down = show_drop_down({"台北", "新竹", "台中", "台南", "高雄", "花蓮"});
  EXPECT_THAT(stage.texts(), ElementsAre("0"));
  stage.tap_picture("DropDown_normal.png");
  const Node& list = stage.wait_for<LYSelectedBoxLayer>();
  // Six choices open a window of three and a half rows of 69, that is 241.5; the list of two in
  // the next test is just two rows high.
  EXPECT_EQ(list.size(), Size(257, 3.5 * 69));
  stage.run_for(0.3f);
  stage.screenshot("drop-down");

  const Point middle = list.window_bounds().centre();
  // The fourth row is cut in half by the window's lower edge, so the list is scrolled before that
  // row is tapped.
  stage.drag(middle, middle + Point{0, 100});
  stage.tap_text("台南");
  stage.run_for(0.5f);
  EXPECT_THAT(stage.texts(), ElementsAre("台南"));
  // Choices count from 1; 0 means that none has been taken.
  EXPECT_EQ(drop_down->choice_number(), 4);
}

TEST_F(Controls, ATouchOutsideAnOpenDropDownOnlyClosesIt) {
  show_button();
  auto* drop_down = show_drop_down({"男", "女"});
  stage.tap_picture("DropDown_normal.png");
  EXPECT_EQ(stage.wait_for<LYSelectedBoxLayer>().height(), 2 * 69);
  // This point lies on the button shown first. The open list swallows the touch, so the button
  // reports nothing.
  stage.tap({300, 300});
  EXPECT_FALSE(stage.shows_text("男"));
  EXPECT_TRUE(events.empty());

  // Taps where a row was while the list was open; once closed, it must not take a choice.
  stage.tap(centre() - Point{0, 60});
  EXPECT_EQ(drop_down->choice_number(), 0);
}

}  // namespace
}  // namespace heartroom
