/*
 * Checks timers and actions by moving the driver's clock in steps of a sixtieth of a second and
 * looking at what has run and where nodes stand. Many cases sit exactly on a boundary, so that one
 * step too many or too few makes them fail. Callbacks note their names in a record that events()
 * returns and empties.
 */
#include "platform/render/Texture.h"
#include "tests/platform/Probe.h"

namespace heartroom {
namespace {

using Timers = PlatformTest;
using Actions = PlatformTest;

TEST_F(Timers, WaitForTheStageAndFreezeInPauseAndBackground) {
  const auto node = Node::create();
  node->after(0.5f, noting("timer"));
  node->run(sequence(wait(0.5f), call(noting("action"))));
  // The node is not on the stage yet, so this second does not count.
  driver.run_for(1);
  driver.show(node);
  driver.step(15);
  node->pause();
  driver.run_for(1);
  node->resume();
  driver.set_in_background(true);
  driver.run_for(1);
  driver.set_in_background(false);
  // Half a second is 30 steps. With the 15 before the pause this makes 29, so nothing has run; the
  // next step runs both, the action first.
  driver.step(14);
  EXPECT_THAT(events(), IsEmpty());
  driver.step();
  EXPECT_THAT(events(), ElementsAre("action", "timer"));
}

TEST_F(Timers, APendingFunctionIsNeitherDoubledNorRestarted) {
  Probe* node = driver.show(probe("a"));
  node->after(1, &Probe::tick);
  driver.run_for(0.5f);
  // Asking again halfway neither restarts the wait nor adds a second one, so the tick comes at one
  // second, once.
  node->after(1, &Probe::tick);
  driver.run_for(0.5f);
  EXPECT_THAT(events(), ElementsAre("a enter", "a tick"));

  node->after(1, &Probe::tick);
  node->cancel_timers();
  driver.run_for(2);
  EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Timers, ServePlainActorsWhichMayRearmThemselvesAndDoNotDrift) {
  auto actor = make<Actor>();
  int seconds = 0;
  int calls = 0;
  // Cancels and renews the very timer that is running it. Time left over must not be lost in this,
  // or 600 seconds would give fewer than 1200 calls.
  std::function<void()> rearm = [&] {
    ++calls;
    actor->cancel("again");
    actor->every(0.5f, "again", rearm);
  };
  actor->every(0.5f, "again", rearm);
  actor->every(1, [&] { ++seconds; });
  driver.run_for(600);
  EXPECT_EQ(seconds, 600);
  EXPECT_EQ(calls, 1200);

  // Timers end with their actor, so the count of seconds stands still.
  actor = nullptr;
  driver.run_for(2);
  EXPECT_EQ(seconds, 600);
}

TEST_F(Actions, EachEndsExactlyWhereItShould) {
  // Each path leads from {10, 10} to {110, 60}, whatever its shape. The repeated move takes 0.005
  // seconds, so several rounds fall within one step, and the spawned pair lasts as long as its
  // longer half.
  const Action move = move_by(0.5f, {100, 50});
  const Action actions[] = {move_to(0.5f, {110, 60}),
                            bezier_to(0.5f, {0, 300}, {300, 0}, {110, 60}),
                            bezier_by(0.5f, {0, 300}, {300, 0}, {100, 50}),
                            place({110, 60}),
                            move_to(0, {110, 60}),
                            repeat(move_by(0.005f, {1, 0.5}), 100),
                            spawn(move_by(0.2f, {100, 0}), move_by(0.5f, {0, 50})),
                            ease_in(move, 2),
                            ease_exponential_in(move),
                            ease_exponential_out(move),
                            ease_exponential_in_out(move),
                            ease_back_in(move),
                            ease_back_out(move),
                            ease_sine_out(move),
                            ease_elastic_out(move)};
  for (const Action& action : actions) {
    SCOPED_TRACE(&action - actions);
    Node* node = driver.show(Node::create(), {.at = {10, 10}});
    node->run(action);
    // Actions without a duration must be done after one step, the others after exactly 30.
    driver.step(action.duration() > 0 ? 30 : 1);
    EXPECT_THAT(node->position(), IsAt(Point(110, 60)));
    EXPECT_FALSE(node->has_actions());
  }
}

TEST_F(Actions, FadesStartFromTheirOwnEndAndTurnsTakeTheShortWay) {
  Node* node = driver.show(Node::create(), {.scale = 2, .rotation = 350, .opacity = 0});
  // The fade starts from full opacity although the node has none, so halfway it is near 128. The
  // turn from 350 to 10 goes forward by 20 through 360, and the scale goes from 2 to 4.
  node->run(spawn(fade_out(1), rotate_to(1, 10), scale_by(1, 2)));
  driver.run_for(0.5f);
  EXPECT_NEAR(node->opacity(), 128, 1);
  EXPECT_NEAR(node->rotation(), 360, 0.01);
  EXPECT_NEAR(node->scale_x(), 3, 0.01);
}

TEST_F(Actions, AnEaseThatOvershootsNeitherSkipsNorRepeatsInstantSteps) {
  const Action steps =
      sequence(call(noting("first")), move_by(0.5f, {10, 0}), call(noting("middle")),
               move_by(0.5f, {10, 0}), call(noting("last")));
  // These eases run past the end or back before the start, so the sequence is taken over its
  // instant steps more than once; the calls must still run once, in order.
  for (const Action& eased : {ease_elastic_out(steps), ease_back_in(steps), ease_back_out(steps)}) {
    Node* node = driver.show(Node::create());
    node->run(eased);
    driver.run_for(1);
    EXPECT_THAT(events(), ElementsAre("first", "middle", "last"));
    EXPECT_THAT(node->position(), IsAt(Point(20, 0)));
  }
}

TEST_F(Actions, AnEndlessOneCarriesLeftoverTimeAndDiesWithItsNode) {
  int rounds = 0;
  const auto node = Node::create();
  // The wait is one and a half steps long. Carrying the rest over gives 10 / 0.025 = 400 rounds;
  // dropping it would make every round two steps, and so 300.
  node->run(forever(sequence(wait(0.025f), call([&] { ++rounds; }))));
  driver.show(node);
  driver.run_for(10);
  EXPECT_EQ(rounds, 400);

  // Leaving the stage ends the action for good, and showing the node again does not revive it.
  node->remove_from_parent();
  driver.show(node);
  driver.run_for(1);
  EXPECT_EQ(rounds, 400);
}

TEST_F(Actions, AnAnimationShowsItsFirstFrameBeforeTheFirstDraw) {
  const auto frame = [](const char* name) { return Texture::whole({8, 4}, Bitmap{}, name); };
  const Animation animation{{frame("a"), frame("b"), frame("c")}, 0.5f, true};
  Sprite* sprite = driver.show(Sprite::create());
  // The animation starts from a timer within the step, and its first frame must be in place by the
  // end of that same step.
  sprite->after(0, [&] { sprite->run(animate(animation.reversed())); });
  driver.step();
  EXPECT_EQ(sprite->frame().name, "c");
  EXPECT_EQ(sprite->size(), Size(8, 4));
  driver.run_for(1);
  EXPECT_EQ(sprite->frame().name, "a");
  driver.run_for(0.5f);
  // After its three frames the animation gives back what the sprite showed before, which was
  // nothing.
  EXPECT_FALSE(sprite->frame());
}

}  // namespace
}  // namespace heartroom
