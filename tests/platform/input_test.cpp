/*
 * Feeds touches, keys and typed text to the input system through the test driver and checks who
 * hears them and in what order. Probes and callbacks note what reaches them in one shared record,
 * and events() hands that record over and empties it, so each check covers what happened since the
 * last one. The later tests build menus, buttons, text fields, scroll views and tables on the same
 * touches and check their state and layout.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "tests/platform/Probe.h"

namespace heartroom {
namespace {

class Input : public PlatformTest {
 protected:
  // Showing a probe notes that it entered. The record is emptied here so that tests begin with
  // their own events, which also discards whatever was noted earlier.
  Probe* listener(const std::string& name, int priority, Touches touches) {
    Probe* node = driver.show(probe(name));
    node->listen_for_touches(priority, touches);
    events();
    return node;
  }

  // The two faces differ in size and colour, and choosing the item notes its name.
  Ref<MenuItem> item(const std::string& name) {
    return MenuItem::from_nodes(Layer::create(kWhite, {100, 50}), Layer::create(kRed, {10, 10}),
                                nullptr, noting(name));
  }
};

TEST_F(Input, TouchesGoByPriorityUntilSwallowedAndOnlyClaimersHearTheRest) {
  // Lower numbers go first, and among equals the one shown later. "front" hears the start but does
  // not claim it, so it neither stops the touch nor hears more. "early" swallows it, so "behind"
  // hears nothing.
  listener("behind", 5, Touches::kSwallow);
  // Being hidden does not stop a plain listener from hearing touches.
  listener("early", 0, Touches::kSwallow)->set_visible(false);
  // Enabling touches a second time must not make the probe hear them twice.
  listener("late", 0, Touches::kPassOn)->set_touch_enabled(true);
  listener("front", -1, Touches::kSwallow)->claims = false;
  driver.press({10, 10});
  // A move to the same place is not reported, so just one "moved" follows for each claimer, from
  // the move that leaves the window.
  driver.move_finger({10, 10});
  driver.move_finger({-50, 10});
  driver.release();
  EXPECT_THAT(events(), ElementsAre("front began", "late began", "early began", "late moved",
                                    "early moved", "late ended", "early ended"));
}

TEST_F(Input, ListenersMayComeGoAndChangePriorityDuringDispatch) {
  Probe* gone = listener("gone", 1, Touches::kSwallow);
  Probe* first = listener("first", 0, Touches::kPassOn);
  // Everything here happens while the first touch is being handed round. "gone" is skipped at
  // once, and "new" does not hear a touch that began before it came. By the second tap "new" at 3
  // precedes "first" at 9 and swallows the touch.
  first->when_touched = [&] {
    gone->set_touch_enabled(false);
    first->set_touch_priority(9);
    driver.show(probe("new"))->listen_for_touches(3, Touches::kSwallow);
  };
  driver.tap(centre());
  driver.tap(centre());
  EXPECT_THAT(events(),
              ElementsAre("first began", "new enter", "first ended", "new began", "new ended"));
}

TEST_F(Input, ASceneThatHasAskedToBeLeftHearsNothingNew) {
  Probe* leaving = driver.show(probe("a"));
  leaving->set_touch_enabled(true);
  leaving->set_back_enabled(true);
  driver.press({1, 1});
  events();

  // The calls below go straight to input() with no step between, so the scene is still there but
  // has asked to be left. The touch under way ends as cancelled, and the new press and the back
  // key are not heard.
  director().replace(Scene::create());
  input().release();
  input().press({1, 1});
  input().back();
  EXPECT_THAT(events(), ElementsAre("a cancelled"));
}

TEST_F(Input, BackReachesEveryListenerAndKeysTiltAndShake) {
  Probe* a = listener("a", 0, Touches::kSwallow);
  listener("b", 0, Touches::kSwallow)->set_back_enabled(true);
  a->set_back_enabled(true);
  a->set_tilt_enabled(true);
  // Pausing a node does not stop it from hearing the back key or taking tilt readings.
  a->pause();
  driver.press_back();
  EXPECT_THAT(events(), ElementsAre("b back", "a back"));

  a->readings.clear();
  driver.hold_key(TiltKeys::Key::kLeft, true);
  driver.run_for(1);
  // A second is 60 steps, so a reading comes every second step. Holding the key brings the tilt as
  // far as -1.
  EXPECT_EQ(a->readings.size(), 30u);
  EXPECT_EQ(std::ranges::min(a->readings), -1);

  a->readings.clear();
  // The key goes down and up before a step is taken, yet the shake is still delivered: four steps
  // give two readings, one each way.
  driver.hold_key(TiltKeys::Key::kShake, true);
  driver.hold_key(TiltKeys::Key::kShake, false);
  driver.step(4);
  EXPECT_THAT(a->readings, ElementsAre(1.5f, -1.5f));
}

TEST_F(Input, AMenuFiresOnlyAnItemThatCanBeSeenAndIsEnabled) {
  Layer* holder = driver.show(Layer::create());
  const auto left = item("left");
  const auto right = item("right");
  holder->add(Menu::create({left, right}))->align_in_row(20);
  // The row is 100 + 20 + 100 = 220 wide and centred in 640, so it starts at 210; the right item
  // spans 330 to 430.
  EXPECT_EQ(left->window_bounds(), Rect(210, 543, 100, 50));

  // The item under the finger at release is the one that fires, and a release away from the items
  // fires nothing.
  driver.drag(left->window_bounds().centre(), right->window_bounds().centre());
  driver.drag(left->window_bounds().centre(), {0, 0});
  EXPECT_THAT(events(), ElementsAre("right"));

  left->set_enabled(false);
  driver.tap(*left);
  // The clip ends at x 300, before the right item begins, so a tap there finds nothing to press.
  holder->set_clip(Rect{0, 0, 300, 1136});
  driver.tap(*right);
  holder->set_clip({});
  holder->set_visible(false);
  driver.tap(*right);
  EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Input, AToggleAdvancesBeforeItsCallbackAndASelectionByCodeStays) {
  const auto toggle = MenuToggle::create({item("on"), item("off")});
  std::vector<std::size_t> seen;
  // The index has already moved when the handler runs, hence 1 and then 0. Selecting the item
  // inside the handler must outlast the end of the tap and the later change of index.
  toggle->set_handler([&](MenuItem& tapped) {
    seen.push_back(toggle->index());
    tapped.set_selected(true);
  });
  driver.show(Menu::create({toggle}));
  driver.tap(*toggle);
  driver.tap(*toggle);
  toggle->set_index(1);
  EXPECT_THAT(seen, ElementsAre(1, 0));
  EXPECT_TRUE(toggle->is_selected());
}

TEST_F(Input, AButtonReportsEachStageOfAPress) {
  driver.allow_missing_pictures();
  // The size is given, so the area to press does not depend on the picture, which does not exist.
  Button* button = driver.show(Button::create("none.png", {100, 100}), {.at = centre()});
  button->on(Button::Event::kDown, noting("down"));
  button->on(Button::Event::kUpInside, noting("inside"));
  button->on(Button::Event::kUpOutside, noting("outside"));
  button->on(Button::Event::kCancel, noting("cancel"));
  driver.tap(centre());
  driver.drag(centre(), {0, 0});
  driver.press(centre());
  // Leaving the scene during a press must cancel it, so that every "down" is followed by an
  // ending.
  director().replace(Scene::create());
  driver.step();
  EXPECT_THAT(events(), ElementsAre("down", "inside", "down", "outside", "down", "cancel"));
}

/// Answers each hook with the call that would set it off again.
class StubbornField : public TextField {
 public:
  StubbornField() : TextField("name", {}) {}
  std::vector<std::string> hooks;

 private:
  // A hook runs once the change has taken effect, so repeating the call from inside it does
  // nothing; otherwise these would call themselves without end.
  void on_attached() override { hooks.push_back("attached"), attach(); }
  void on_detached() override { hooks.push_back("detached"), detach(); }
  void on_keyboard_will_hide() override { hooks.push_back("hide"), detach(); }
};

TEST_F(Input, OneFieldAtATimeTakesWholeCharacters) {
  StubbornField* first = driver.show(make<StubbornField>());
  StubbornField* second = driver.show(make<StubbornField>());
  first->attach();
  driver.type("a愛心");
  // Removes a whole character, though this one takes three bytes in UTF-8.
  driver.backspace();
  // Attaching the second field detaches the first without hiding the keyboard, so the first has no
  // "hide" among its hooks.
  second->attach();
  // The line break ends the typing and is not kept in the text.
  driver.type("b\n");
  EXPECT_EQ(first->text(), "a愛");
  EXPECT_EQ(second->text(), "b");
  EXPECT_THAT(first->hooks, ElementsAre("attached", "detached"));
  EXPECT_THAT(second->hooks, ElementsAre("attached", "detached", "hide"));
}

TEST_F(Input, ACompositionIsAlignedWithTheTextAndIsCommittedWhereItStood) {
  TextField* field = driver.show(TextField::create("請輸入名字", {.size = 30}), {.at = centre()});
  field->attach();
  // Composes a phrase, finds the node that shows it, and checks that it starts within the field
  // and that the caret stands at its right end.
  const auto composed = [&](const std::string& phrase) {
    driver.compose(phrase);
    const Node& letters = *driver.find_text(phrase);
    EXPECT_TRUE(field->window_bounds().contains(letters.parent()->window_bounds().origin()));
    EXPECT_EQ(field->to_window(field->caret()).x, letters.window_bounds().right());
    return letters.window_bounds();
  };
  EXPECT_NEAR(composed("xiao").centre().x, centre().x, 0.01);

  driver.commit_text("小安");
  const Rect before = field->window_bounds();
  const Rect phrase = composed("天氣");
  EXPECT_NEAR(field->window_bounds().centre().x, centre().x, 0.01);
  EXPECT_NEAR(phrase.right(), field->window_bounds().right(), 0.01);
  driver.commit_text("天氣");
  // Committing must not make the phrase jump: the field still ends where the composed phrase
  // ended. It has grown to the left, being centred.
  EXPECT_NEAR(field->window_bounds().x, phrase.right() - field->width(), 0.01);
  EXPECT_LT(field->window_bounds().x, before.x);
}

TEST_F(Input, AScrollViewFollowsTheFingerAndSpringsBackIntoRange) {
  ScrollView* view = driver.show(ScrollView::create({200, 300}, Layer::create(kRed, {200, 1000})));
  view->scroll_to_start();
  // The offset runs from 300 - 1000 = -700, which shows the top of the content, to 0, which shows
  // its foot. Dragging up by 200 then gives -500.
  EXPECT_EQ(view->offset().y, -700);
  driver.drag({100, 50}, {150, 250});
  driver.run_for(1);
  EXPECT_NEAR(view->offset().y, -500, 1);
  // This pulls the content far past its top, and the second that follows lets it spring back to
  // -700.
  driver.drag({100, 290}, {100, -600});
  driver.run_for(1);
  EXPECT_EQ(view->offset(), Point(0, -700));

  // A handler that sets the offset itself must not set off an endless round, and its value is the
  // one that stays.
  view->on_scroll([view] { view->set_offset({0, -100}); });
  view->set_offset({0, 0});
  EXPECT_EQ(view->offset().y, -100);
}

TEST_F(Input, ATableFillsFromTheTopReusesCellsAndTellsTapsFromDrags) {
  int rows = 100;
  std::vector<int> touched;
  TableView* table = driver.show(TableView::create(
      {200, 300}, {.cell_size = {200, 100},
                   .count = [&] { return rows; },
                   .fill = [](Node& cell, int row) { cell.add(Node::create(), {.tag = row}); },
                   .touched = [&](int row) { touched.push_back(row); }}));
  table->reload();
  // The table takes taps without swallowing them, so a listener behind it hears them too.
  listener("behind", 1, Touches::kSwallow);
  driver.tap(Point{100, 250});
  EXPECT_THAT(events(), ElementsAre("behind began", "behind ended"));
  // A drag of 1000 passes ten rows of 100, so the same place now shows row 10. The drag itself
  // touches no row.
  driver.drag({100, 50}, {100, 1050});
  driver.tap(Point{100, 250});
  EXPECT_THAT(touched, ElementsAre(0, 10));
  // Three rows fill the view and a fourth may show in part.
  EXPECT_LE(table->content().children().size(), 4u);
  // The fill adds a child and removes none, so a reused cell must be emptied before it is filled
  // again.
  EXPECT_EQ(table->cell(11)->children().size(), 1u);

  rows = 1;
  table->reload();
  // One row is shorter than the view and still sits at its top, from 200 to 300.
  EXPECT_EQ(table->cell(0)->window_bounds(), Rect(0, 200, 200, 100));
  rows = 0;
  table->reload();
  driver.tap(Point{100, 250});
  EXPECT_EQ(touched.size(), 2u);
}

}  // namespace
}  // namespace heartroom
