/*
 * Steps a stage frame by frame and checks how nodes are placed, tagged and removed, and how scenes
 * change hands. Probes log what happens to them; events() returns that log and empties it, so an
 * expectation covers just the time since the last call. Scene changes wait for a later frame, so a
 * step or run comes before their results are read.
 */
#include "tests/platform/Probe.h"

namespace heartroom {
namespace {

using Tree = PlatformTest;
using Scenes = PlatformTest;

Ref<Node> box(Size size) {
  auto node = Node::create();
  node->set_size(size);
  node->set_anchor(kMiddle);
  return node;
}

TEST_F(Tree, PlacesChildrenFromTheParentsCornerAndTurnsClockwise) {
  // With its anchor in the middle, the parent's lower left corner is at (200 - 50, 300 - 20) =
  // (150, 280), so the child's centre lands on (250, 300). The point (250, 320) is the parent's
  // far corner, so edges count as inside.
  Node* parent = driver.show(box({100, 40}), {.at = {200, 300}});
  Node* child = parent->add(box({10, 10}), {.at = {100, 20}});
  EXPECT_EQ(child->window_bounds(), Rect(245, 295, 10, 10));
  EXPECT_TRUE(parent->contains({250, 320}));

  parent->set_rotation(90);
  parent->set_scale(2);
  // The child is 50 to the right of the parent's anchor. A clockwise quarter turn makes that 50
  // down, and the scale makes it 100, hence (200, 200).
  EXPECT_THAT(child->window_bounds().centre(), IsAt(Point(200, 200)));
  EXPECT_NEAR(parent->bounds().height, 200, 0.01);
  EXPECT_THAT(parent->to_local_from_anchor({200, 200}), IsAt(Point(50, 0)));

  // A scale of zero has no inverse, so the hit test must answer no even at the node's own
  // position.
  parent->set_scale(0);
  EXPECT_FALSE(parent->contains({200, 300}));
}

TEST_F(Tree, LayersArePlacedByTheirCornerYetScaleAboutTheirCentre) {
  Layer* layer = driver.show(Layer::create(), {.at = {10, 0}, .scale = 0.5});
  // The window is 640 by 1136. Halved about its centre, the layer starts at (160, 284), and the
  // position then adds 10 to x.
  EXPECT_EQ(layer->bounds(), Rect(170, 284, 320, 568));
  EXPECT_EQ(Menu::create()->position(), centre());
}

TEST_F(Tree, TagsNameDirectChildrenAndANewParentTakesTheNode) {
  Node* first = driver.show(Node::create());
  Node* second = driver.show(Node::create());
  const auto moved = probe("a");
  first->add(Node::create());
  first->add(moved, {.tag = 7});
  EXPECT_EQ(first->child(0), nullptr);
  EXPECT_EQ(running_scene()->child(7), nullptr);
  first->remove_child(99);
  Node::create()->remove_from_parent();

  // No removal comes first: add() itself takes the node from its old parent, keeps tag 7, and
  // causes an exit before the new enter.
  second->add(moved);
  EXPECT_EQ(first->child(7), nullptr);
  EXPECT_EQ(second->child<Probe>(7), moved.get());
  EXPECT_THAT(events(), ElementsAre("a enter", "a exit", "a enter"));
}

TEST_F(Tree, ANodeMayRemoveItselfInAnyCallbackAndLivesUntilTheFrameEnds) {
  const std::function<void(Probe&, const Callback&)> triggers[] = {
      [](Probe& node, const Callback& leave) { node.run(sequence(call(leave), hide())); },
      [](Probe& node, const Callback& leave) { node.every(0, leave); },
      [](Probe& node, const Callback& leave) {
        node.observe("news", leave);
        post("news");
      },
      [this](Probe& node, const Callback& leave) {
        node.when_touched = leave;
        node.set_touch_enabled(true);
        driver.tap(centre());
      },
      [this](Probe& node, const Callback& leave) {
        node.add(Menu::create(
            {MenuItem::from_nodes(Layer::create(kWhite, {100, 50}), nullptr, nullptr, leave)}));
        driver.tap(centre());
      }};
  for (const auto& trigger : triggers) {
    const Weak<Probe> node = driver.show(probe("a"));
    bool lived_on = false;
    // lived_on starts false, so a callback that never ran fails the test too. The weak pointer
    // must still hold right after the removal and be empty once the frame has ended.
    trigger(*node.get(), [&] {
      node->remove_from_parent();
      lived_on = node && !node->is_running();
    });
    driver.step();
    EXPECT_TRUE(lived_on);
    EXPECT_FALSE(node);
  }
}

TEST_F(Scenes, TheLastReplacementOfAFrameWinsOnTheNextFrame) {
  const Scene* old_scene = running_scene();
  Weak<Scene> loser;
  {
    const auto scene = Scene::create(probe("loser"));
    loser = scene.get();
    director().replace(scene);
  }
  director().replace(Scene::create(probe("winner")));
  EXPECT_EQ(running_scene(), old_scene);
  driver.step();
  EXPECT_THAT(events(), ElementsAre("winner enter"));
  EXPECT_FALSE(loser);
}

TEST_F(Scenes, InATransitionBothAreLiveButNeitherIsTouched) {
  const auto from = probe("from");
  const auto to = probe("to");
  for (const auto& layer : {from, to}) {
    layer->set_touch_enabled(true);
    layer->observe("news", &Probe::tick);
  }
  driver.show(from);
  driver.press(centre());
  events();

  director().replace(Scene::create(to), Transition::fade(0.5f));
  driver.step();
  driver.tap(centre());
  post("news");
  EXPECT_THAT(events(), ElementsAre("from cancelled", "to enter", "from tick", "to tick"));
  driver.run_for(0.5f);
  driver.tap(centre());
  EXPECT_THAT(events(), ElementsAre("from exit", "to began", "to ended"));
}

TEST_F(Scenes, PushFreezesTheSceneBelowAndPopBringsItBack) {
  driver.show(probe("below"))->after(0.5f, &Probe::tick);
  director().push(Scene::create(probe("above")));
  // The full second passes while the scene is covered, so a timer that went on would have ticked
  // before the pop.
  driver.run_for(1);
  director().replace(Scene::create(probe("swapped")));
  driver.step();
  director().pop();
  driver.run_for(0.6f);
  EXPECT_THAT(events(), ElementsAre("below enter", "below exit", "above enter", "above exit",
                                    "swapped enter", "swapped exit", "below enter", "below tick"));
}

}  // namespace
}  // namespace heartroom
