/*
 * Sends twenty ghosts across the window at shrinking intervals and counts how each one ends. The
 * first touch starts update, which creates them; a touch near a ghost swaps it for a fading one.
 * Caught or escaped, a ghost ends in purge_after_animation, where the tag tells the two apart and
 * an escape costs a heart. The game is won when the twentieth is gone and a heart is left, and
 * lost when none is.
 */
#include "games/sleep/LYSleepScene.h"

#include <utility>

#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr int kHearts = 3;
constexpr int kFlyingGhostTag = 1314;
constexpr float kHitRadiusPerWidth = 0.48f;
constexpr float kFlightSeconds = 2;

// The frames between two ghosts shrink with each one that is sent.
constexpr int kGhosts = 20;
constexpr int kFirstInterval = 50;
constexpr int kIntervalStep = 2;
// 50 - 20 * 2 = 10. The waits run 50, 48 and so on down to 12 for the twentieth ghost; the next
// would be 10, which ends the sending.
constexpr int kFinalInterval = kFirstInterval - kGhosts * kIntervalStep;

Action get_random_route() {
  const Size window = window_size();
  const Point left{-0.2, random_unit() * window.height * 0.9};
  const Point first = window.at(0.33, random_unit());
  const Point second = window.at(0.66, random_unit());
  const Point right = window.at(1.2, random_unit() * 0.9);
  if (random_unit() < 0.5f) {
    return sequence(place(left), bezier_to(kFlightSeconds, first, second, right));
  }
  // The same curve run backwards: the control points swap places, and the ghost is turned to face
  // the other way.
  return sequence(flip_x(true), place(right), bezier_to(kFlightSeconds, second, first, left));
}

Action breathing() {
  const Animation in = TKAppUtils::animationWithFrame("sj_sleep_%d.png", 3, 0, 0.3f);
  return forever(sequence(animate(in), wait(0.3f), animate(in.reversed())));
}

}  // namespace

LYSleepScene::LYSleepScene(Ghosts ghosts) : ghosts_(ghosts), spawn_interval_(kFirstInterval) {
  init_contant();
  set_touch_enabled(true);
}

void LYSleepScene::init_contant() {
  load_sheet("pic/sleep/sj_sleep_pack.plist");
  background_ = add(Sprite::create("pic/sleep/sj_bg_sleep.jpg"), {.at = centre()});
  sleeper_ = add(Sprite::from_sheet("sj_sleep_0.png"), {.at = centre() + Point{273, -13}});
  sleeper_->run(breathing());
  for (int i = 0; i < kHearts; ++i) {
    hearts_.push_back(add(Sprite::create("pic/sleep/sj_elem_health.png"),
                          {.at = window_size().at(0.1, 0.92) + Point{70 * i, 0}}));
  }
  // A flying ghost 100 points wide is caught by a tap less than 48 points from its position.
  hit_radius_ = kHitRadiusPerWidth * sheet_frame(ghosts_.flying).size().width;
  show_start_hint("pic/common/games_yd_sleep.png");
}

bool LYSleepScene::on_touch_began(const Touch& touch) {
  // exchange returns the old value, so this block runs for the first touch alone.
  if (!std::exchange(started_, true)) {
    remove_start_hint();
    every_frame(&LYSleepScene::update);
  }
  const Point finger = to_local(touch.location);
  for (const Ref<Node>& child : children()) {
    if (child->tag() == kFlyingGhostTag && (child->position() - finger).length() < hit_radius_) {
      catch_ghost(static_cast<Sprite&>(*child));
      // One tap catches one ghost. The loop must also stop here because catch_ghost has just
      // changed the list of children it walks.
      break;
    }
  }
  return true;
}

void LYSleepScene::update() {
  // The loss is checked first, so no ghost is sent once the hearts are gone.
  if (check_failed() || ++frame_count_ < spawn_interval_) return;
  create_ghost();
  frame_count_ = 0;
  spawn_interval_ -= kIntervalStep;
  if (spawn_interval_ <= kFinalInterval) cancel(&LYSleepScene::update);
}

void LYSleepScene::create_ghost() {
  // Starts out of sight; the route then places it at its edge of the window.
  add(Sprite::from_sheet(ghosts_.flying), {.at = -centre(), .tag = kFlyingGhostTag})
      ->run(sequence(get_random_route(), call(method(&LYSleepScene::purge_after_animation))));
}

void LYSleepScene::catch_ghost(Sprite& ghost) {
  // The fading copy carries no tag, so it can't be caught again and costs no heart when it goes.
  Sprite* fading = add(Sprite::from_sheet(ghosts_.caught), {.at = ghost.position()});
  fading->set_flipped_x(ghost.is_flipped_x());
  fading->run(sequence(fade_out(0.5f), call(method(&LYSleepScene::purge_after_animation))));
  // Removed in mid-route, the ghost never reaches its own purge call. The fading copy's call
  // counts it instead, so it is counted once.
  ghost.remove_from_parent();
}

void LYSleepScene::purge_after_animation(Node& ghost) {
  if (ghost.tag() == kFlyingGhostTag) lose_heart();
  ghost.remove_from_parent();
  // If the twentieth ghost takes the last heart, check_failed declares the loss and the win is
  // skipped. Once all are sent, update no longer runs, so a loss after that is noticed here, when
  // the last one has gone.
  if (++ghosts_gone_ < kGhosts || check_failed()) return;
  hide_close_button();
  show_success();
}

void LYSleepScene::lose_heart() {
  if (ghosts_.logs_escapes) log_line("漏掉了一个！！！");
  // Ghosts fly on after the game is lost.
  if (hearts_.empty()) return;
  hearts_.back()->set_visible(false);
  hearts_.pop_back();
}

bool LYSleepScene::check_failed() {
  if (!hearts_.empty()) return false;
  cancel(&LYSleepScene::update);
  sleeper_->stop_actions();
  background_->set_picture("pic/sleep/sj_bg_wake.jpg");
  hide_close_button();
  show_failed();
  return true;
}

}  // namespace heartroom
