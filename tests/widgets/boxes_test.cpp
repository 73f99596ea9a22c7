/*
 * Drives the pop-up boxes, the loading indicator and the shield on a simulated stage, then checks
 * which answers come back and which layers stay behind. One screen is the delegate of the three
 * box families and puts their answers in a single list, so a test can compare plain tag numbers.
 * Its only button shows whether a touch gets past whatever lies on top. Boxes animate, so stage
 * time often has to run between showing a box and tapping it or counting what is left.
 */
#include <gmock/gmock.h>

#include "tests/support/StageDriver.h"
#include "widgets/GWLoading.h"
#include "widgets/GWMessageBox.h"
#include "widgets/LYMessageBox.h"
#include "widgets/LYPromptBoxLayer.h"
#include "widgets/LYShieldLayer.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kButtonBehind{100, 100};

/// A screen with one button, which notes every answer and closes nothing.
struct Screen : Layer, GWMessageBoxDelegate, LYMessageBoxDelegate, LYPromptBoxLayerDelegate {
  Screen() {
    add(Menu::at_origin())->add(back_button([this] { ++taps; }), {.at = kButtonBehind});
  }

  void message_box_did_selected_button(GWMessageBox*, GW_BUTTON_TYPE, GW_BUTTON_TAGS tag) override {
    answers.push_back(static_cast<int>(tag));
  }
  void message_box_did_selected_button(LY_BUTTON_TYPE, LY_BUTTON_TAGS tag) override {
    answers.push_back(static_cast<int>(tag));
  }
  void messageBox(int tag) override { answers.push_back(tag); }

  std::vector<int> answers;
  int taps = 0;
};

struct Boxes : testing::Test {
  // Compares the counter before and after one real tap, so earlier taps don't matter. A point off
  // the button gives false even when nothing covers it.
  bool reaches_the_screen(Point at = kButtonBehind) {
    const int before = screen->taps;
    stage.tap(at);
    return screen->taps > before;
  }

  // Takes off one for the screen itself. The result is unsigned, so it means nothing once the
  // screen has left the scene.
  std::size_t overlays() const { return running_scene()->children().size() - 1; }

  // Must stay declared before `screen`, whose initialiser already calls `stage.show`.
  StageDriver stage;
  Screen* screen = stage.show(make<Screen>());
};

TEST_F(Boxes, EachFamilyReportsItsButtonsAndWaitsToBeClosed) {
  // Each row gives a type, the pictures to tap in order and the tag expected from each. The last
  // two rows are types without a button, for which `getItem_yes` must be null.
  const struct {
    int type;
    std::vector<std::string> buttons;
    std::vector<int> tags;
  } cases[] = {
      {1003, {"done"}, {1}},
      {2005, {"done", "cancel"}, {1, 3}},
      {2104, {"agree", "delete"}, {1, 3}},
      {2201, {"accept", "delete"}, {1, 3}},
      {3102, {"agree", "refuse", "delete"}, {1, 2, 3}},
      {3203, {"accept", "return", "delete"}, {1, 2, 3}},
      {999, {}, {}},
      {2006, {}, {}},
  };
  for (auto [type, buttons, tags] : cases) {
    SCOPED_TRACE(type);
    screen->answers.clear();
    auto* box =
        GWMessageBox::show("小明想和你成為好友，要答應嗎？",
                           {.type = GW_BUTTON_TYPE{type}, .delegate = screen, .close = true});
    stage.run_for(0.5f);
    stage.screenshot("message-box-" + std::to_string(type));
    EXPECT_EQ(box->getItem_yes() == nullptr, buttons.empty());
    for (const auto& name : buttons) stage.tap_picture("gw_btn_" + name + "_normal.png");
    stage.tap_picture("sc_close_normal.png");
    // The close picture answers 4 after the others, so type 3102 expects 1, 2, 3, 4. The loop
    // variable is a copy, which is why a row of the constant table can be extended.
    tags.push_back(4);
    EXPECT_EQ(screen->answers, tags);
    // Answering doesn't close this kind of box: after all its buttons were tapped it still covers
    // the screen, until `clean_box` takes it away.
    EXPECT_FALSE(reaches_the_screen());
    box->clean_box();
    EXPECT_TRUE(reaches_the_screen());
  }
}

TEST_F(Boxes, MessageBoxIsDeafWhileItOpensAndCloses) {
  auto* box = GWMessageBox::show("?", {.delegate = screen});
  const auto tap_done = [&] { stage.tap(box->getItem_yes()->window_bounds().centre()); };
  // Ends the opening movement at full size, so the tap lands where the button is drawn and the
  // missing answer can't come from a miss.
  box->stop_actions();
  box->set_scale(1);
  tap_done();
  EXPECT_THAT(screen->answers, IsEmpty());

  stage.run_for(0.1f);
  tap_done();
  // From this call on the button is deaf, although the box stays on the stage for a moment. Of the
  // three taps only the middle one is heard.
  box->animation_out();
  tap_done();
  EXPECT_THAT(screen->answers, ElementsAre(1));
  stage.run_for(0.3f);
  EXPECT_EQ(overlays(), 0u);
}

TEST_F(Boxes, QuestionsActOnlyOnYesAndCloseThemselves) {
  int agreed = 0;
  const auto agree = [&] { ++agreed; };
  for (const char* button : {"gw_btn_cancel_normal.png", "gw_btn_done_normal.png"}) {
    GWMessageBox::ask("?", agree);
    stage.tap_picture(button);
    stage.run_for(0.3f);
  }
  // The count isn't reset between the two loops: each loop taps one refusing and one agreeing
  // button, so it goes from 0 to 1 and then to 2.
  EXPECT_EQ(agreed, 1);
  for (const char* button : {"ly_btn_late_normal.png", "ly_btn_begin_normal.png"}) {
    LYMessageBox::ask("?", LY_AVATAR_TYPE::kWinking, LY_BUTTON_TYPE::kBuyEnergy, 1, agree);
    stage.run_for(0.2f);
    stage.tap_picture(button);
  }
  EXPECT_EQ(agreed, 2);
  EXPECT_EQ(overlays(), 0u);
}

TEST_F(Boxes, BoxesWhoseScreenIsGoneCloseThemselves) {
  LYPromptBoxLayer::messageWithButtonNum("?", 1, screen);
  GWMessageBox::show("?", {.delegate = screen});
  stage.show(LYMessageBox::create_with_message("?", screen, {}, LY_BUTTON_TYPE::kBeginOnly));
  // All three boxes were given this screen as their delegate, so from here on their buttons have
  // nobody to report to and must still close them.
  screen->remove_from_parent();
  // The pictures are in reverse order of showing, because the box shown last lies over the others.
  for (const char* button : {"begin_normal.png", "done_normal.png", "ok_normal.png"}) {
    stage.run_for(1.1f);
    stage.tap_picture(button);
  }
  EXPECT_THAT(running_scene()->children(), IsEmpty());
}

TEST_F(Boxes, ANewQuestionRebuildsTheWideBox) {
  const std::string task = "今天的工作是到咖啡廳幫忙，記得穿得清爽一點喔！";
  const auto first = LYMessageBox::create_with_message(task, screen, LY_AVATAR_TYPE::kWaving,
                                                       LY_BUTTON_TYPE::kTaskHint);
  stage.show(first);
  stage.run_for(0.5f);
  stage.screenshot("wide-box");
  EXPECT_TRUE(stage.shows_picture("rw_tishi.png") && stage.shows_picture("ly_jiji_1.png"));
  stage.tap_picture("ly_btn_late_normal.png");

  // Asking again yields the same box, which moves from the scene into the screen; the check on
  // `first->parent()` proves it. Text, pictures and buttons of the first question must be gone.
  screen->add(LYMessageBox::create_with_message("好嗎", nullptr, {}, LY_BUTTON_TYPE::kBeginOnly));
  EXPECT_EQ(first->parent(), screen);
  EXPECT_THAT(stage.texts(), ElementsAre("好嗎"));
  EXPECT_FALSE(stage.shows_picture("rw_tishi.png") || stage.shows_picture("late_normal.png"));

  stage.run_for(0.2f);
  stage.tap_picture("ly_btn_begin_normal.png");
  // The 2 comes from the first question. The second was made with a null delegate, so its button
  // closes the box without adding an answer.
  EXPECT_THAT(screen->answers, ElementsAre(2));
  EXPECT_TRUE(reaches_the_screen());
}

TEST_F(Boxes, PromptIsShownOnceAndAnswersOnce) {
  LYPromptBoxLayer::messageWithButtonNum("他還不餓", 1, screen);
  // A second call while the prompt is open changes its text only. The 1638 below still reaches the
  // screen, although this call passes no delegate.
  LYPromptBoxLayer::messageWithButtonNum("他現在還不想睡覺", 1, nullptr);
  stage.run_for(1.1f);
  stage.screenshot("prompt");
  EXPECT_THAT(stage.texts(), ElementsAre("他現在還不想睡覺"));
  EXPECT_FALSE(reaches_the_screen());
  stage.tap_picture("fx_btn_ok_normal.png");
  EXPECT_THAT(screen->answers, ElementsAre(1638));
  EXPECT_EQ(overlays(), 0u);

  LYPromptBoxLayer::messageWithButtonNum("再一次");
  EXPECT_EQ(overlays(), 1u);
}

TEST_F(Boxes, OneLoadingIndicatorBlocksTheScreenButNotABox) {
  GWLoading::showLoading();
  GWLoading::stop();
  GWLoading::showLoading();
  // Shows aren't counted: two in a row leave one overlay, and the single `stop` further down ends
  // it.
  GWLoading::showLoading();
  EXPECT_FALSE(reaches_the_screen());
  EXPECT_EQ(overlays(), 1u);
  stage.screenshot("loading");

  GWMessageBox::show("?", {.delegate = screen});
  stage.tap_picture("gw_btn_done_normal.png");
  EXPECT_THAT(screen->answers, ElementsAre(1));
  GWLoading::stop();
  EXPECT_EQ(stage.find<GWLoading>(), nullptr);
}

TEST_F(Boxes, LoadingIndicatorLeavesWithItsScene) {
  GWLoading::showLoading();
  director().replace(Scene::create());
  stage.step(3);
  // The indicator still counts as loading after its scene was replaced, so `stop` has to cope with
  // that and leave the new scene empty.
  EXPECT_TRUE(GWLoading::isLoading());
  GWLoading::stop();
  EXPECT_FALSE(GWLoading::isLoading());
  EXPECT_THAT(running_scene()->children(), IsEmpty());
}

TEST_F(Boxes, ShieldBlocksOnlyItsRectangle) {
  stage.show(LYShieldLayer::create({0, 0, 100, 300}));
  // Both points lie on the button, one on each side of the shield's right edge at x = 100.
  EXPECT_FALSE(reaches_the_screen({99, 100}));
  EXPECT_TRUE(reaches_the_screen({101, 100}));
}

}  // namespace
}  // namespace heartroom
