/*
 * Runs the housework game in two stretches: a lead-in with hint, countdown and go sign, and then
 * play, which schedules() starts. During play crecteGarbage drops things at a fixed beat, while
 * update clears away what has fallen past, lets the carrier catch the rest and then decides
 * whether the game is over. The falling things are owned by the scene, and falling_ holds bare
 * pointers to them, so both must be kept in step through remove_thing. Dragging is possible from
 * the countdown on, but tilting has to wait for play.
 */
#include "games/housework/LYGameSweep.h"

#include <algorithm>

#include "entry/layout.h"
#include "games/base/game_parts.h"
#include "room/animated_sprite.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr int kWinningScore = 30;
constexpr float kHintSeconds = 5;
constexpr float kLeadInSeconds = 9;
constexpr float kSecondsBetweenThings = 0.2f;
constexpr float kFallSeconds = 1;

constexpr int kThingDepth = 10;
constexpr int kScoreDepth = 19;
constexpr int kBarLightDepth = 21;
constexpr int kGoSignDepth = 26;

constexpr Spot kBarLightStart{150, 0.89};
constexpr float kBarLength = 330;

}  // namespace

LYGameSweep::LYGameSweep(Rules rules) : win_needs_a_started_bar_(rules.win_needs_a_started_bar) {
  setupView(rules.handling);
  set_touch_enabled(true);
  set_tilt_enabled(true);
  after(kHintSeconds, &LYGameSweep::remove_start_hint);
  after(kLeadInSeconds, &LYGameSweep::schedules);
}

void LYGameSweep::setupView(Carrier::Handling handling) {
  add(Sprite::create("pic/qingjing/bgimage/bg010114.jpg"), {.at = centre(), .z = -2});
  add(Sprite::create("pic/housework/zjw_zhezhao.png"), {.at = centre(), .z = -1, .opacity = 200});
  figure_ = add(make<Carrier>(handling), {.at = at_side({-214, 0.1})});

  // The bar waits as long as the lead-in, so its time starts together with the falling things.
  time_bar_ = add_time_bar(*this, "pic/housework/zjw_shijiantiao.png", kLeadInSeconds);
  time_bar_->parent()->add(Sprite::create("pic/housework/zjw_barIcon.png"), {.at = {61, 61}});
  add_bar_light();

  const Point score_line = window_size().at(0.5, 5.0 / 6);
  add(Sprite::create("pic/housework/zjw_jinbi.png"),
      {.at = score_line + Point{-70, 15}, .z = kScoreDepth});
  score_label_ = add(Label::create("", {.font = kSystemFont, .size = 44}),
                     {.at = score_line + Point{40, 20}, .z = kScoreDepth});
  set_score(0);

  show_start_hint("pic/common/games_yd_housework.png");
  count_down();
}

void LYGameSweep::add_bar_light() {
  const Animation glint = TKAppUtils::animationWithPics(
      "pic/housework/timerBarAnimate/bar_light_%02d.png", 15, 1, 0.1f);
  bar_light_ = add(looping_sprite(glint),
                   {.at = kBarLightStart, .z = kBarLightDepth, .anchor = kBottomLeft});
  bar_light_->add(looping_sprite(glint), {.anchor = kBottomLeft});
}

void LYGameSweep::count_down() {
  add_countdown_sprite(*this)->run(sequence(wait(2), three_two_one("pic/housework/zjw_%d.png"),
                                            fade_out(1), call(method(&LYGameSweep::show_go_sign)),
                                            remove_self()));
}

void LYGameSweep::show_go_sign() {
  // From now until play starts, no new touch can take hold of him.
  phase_ = Phase::kGoSign;
  add(Sprite::create("pic/housework/zjw_go.png"),
      {.at = window_size().at(0.5, 0.6), .z = kGoSignDepth, .opacity = 0})
      ->run(sequence(fade_in(1), fade_out(2), remove_self()));
}

void LYGameSweep::schedules() {
  phase_ = Phase::kPlaying;
  // With a fall of one second, about five things are in the air at a time.
  every(kSecondsBetweenThings, &LYGameSweep::crecteGarbage);
  every_frame(&LYGameSweep::update);
}

void LYGameSweep::crecteGarbage() {
  const auto thing = LYGarbage::create(random_int(0, LYGarbage::kTypes - 1));
  // The column lies between a tenth and roughly 77 % of the window's width. The thing starts one
  // height above the top edge and heads for one height below the bottom.
  const Point top = window_size().at(0.1 + random_unit() * 2 / 3, 1);
  falling_.push_back(add(thing, {.at = top + Point{0, thing->height()}, .z = kThingDepth}));
  thing->run(move_to(kFallSeconds, {top.x, -thing->height()}));
}

void LYGameSweep::update() {
  // Walks a copy, because remove_thing erases from falling_ and would upset a loop over the vector
  // itself.
  for (LYGarbage* thing : std::vector(falling_)) {
    if (thing->position().y < -thing->width() / 2) remove_thing(thing);
  }
  checkForCollision();

  const float time_used = time_bar_->percent() / kFullBar;
  // The light moves left as time passes: at half time it stands 165 points from its start.
  bar_light_->set_x(Point(kBarLightStart).x - time_used * kBarLength);
  // Time is checked first, so reaching thirty points in the frame in which the bar fills still
  // loses.
  if (time_used >= 1) {
    bar_light_->set_visible(false);
    gameOver(false);
  } else if (score_ == kWinningScore && (time_used > 0 || !win_needs_a_started_bar_)) {
    gameOver(true);
  }
}

void LYGameSweep::checkForCollision() {
  if (falling_.empty()) return;
  const float height = falling_.front()->height();
  for (LYGarbage* thing : std::vector(falling_)) {
    if (!figure_->catches(thing->position(), height)) continue;
    if (thing->is_bomb()) figure_->hit_by_bomb();
    // The score is read from the thing before remove_thing lets go of it, as it may not outlive
    // that call.
    set_score(score_ + thing->getResult());
    remove_thing(thing);
  }
}

void LYGameSweep::remove_thing(LYGarbage* thing) {
  // A pointer left in falling_ would be followed on the next frame, after the scene has dropped
  // the thing.
  std::erase(falling_, thing);
  thing->remove_from_parent();
}

void LYGameSweep::set_score(int score) {
  // A bomb at score 1 gives -2, which becomes 0. The upper bound lets update test for the winning
  // score with a plain equality.
  score_ = std::clamp(score, 0, kWinningScore);
  // The 30 is written out in the text, so a new kWinningScore needs a change here too.
  score_label_->set_text(format("%d/30", score_));
  figure_->show_score(score_);
}

void LYGameSweep::gameOver(bool won) {
  // Ends both the dropping of things and update, so that the result is announced once.
  cancel_timers();
  set_tilt_enabled(false);
  time_bar_->stop_actions();
  won ? show_success() : show_failed();
}

bool LYGameSweep::on_touch_began(const Touch& touch) {
  remove_start_hint();
  // A touch counts only if it begins on him; one that begins elsewhere doesn't drag him.
  if (phase_ == Phase::kGoSign || !figure_->contains(touch.location)) return false;
  figure_->set_dragged(true);
  return true;
}

// A finger that was down when the quit box opened still moves, and readings go on; neither may
// move him while the game is paused.
void LYGameSweep::on_touch_moved(const Touch& touch) {
  if (!is_paused()) figure_->drag_to(touch.location.x);
}

void LYGameSweep::on_tilt(float x) {
  // Readings during the lead-in are dropped, so he doesn't wander off before play starts.
  if (phase_ == Phase::kPlaying && !is_paused()) figure_->tilt(x);
}

}  // namespace heartroom
