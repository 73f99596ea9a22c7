/*
 * Runs the eating game as a chain of callbacks: funCallback1 drops a dish, funCallback2 opens it
 * to taps once it has landed, and the tap that finishes it leads to finish_dish, which drops the
 * next one or wins. dish_ready_ ties them together, since it both lets a tap bite and shows the
 * hand. Alongside, update watches the time bar and ends the game as lost when the bar is full.
 */
#include "games/eating/LYEattingLayer.h"

#include "games/base/game_parts.h"

namespace heartroom {
namespace {

constexpr int kDishDepth = 10;
constexpr int kHandDepth = 18;
constexpr float kHandDelay = 3;
constexpr float kTimeBarDelay = 4;

}  // namespace

LYEattingLayer::LYEattingLayer(Pace pace) : pace_(pace) {
  lay_table();
  time_bar_ = add_time_bar(*this, "pic/dining/cf_shijiantiao.png", kTimeBarDelay);
  show_start_hint("pic/common/games_yd_eat.png");
  count_down();
  funCallback1();
  // The hand and the check of the time bar begin three seconds in, while the first dish falls at
  // once.
  after(kHandDelay, [this] { every_frame(&LYEattingLayer::update); });
  set_touch_enabled(true);
}

void LYEattingLayer::lay_table() {
  add(Sprite::create("pic/qingjing/bgimage/bg010108.jpg"), {.at = centre(), .z = -2});
  add(Sprite::create("pic/dining/cf_panzi.png"), {.at = centre(), .z = -1});
  for (const Ref<Dish>& dish : dishes_) {
    // A dish waits one full height above the window's top edge, out of sight until its turn.
    add(dish, {.at = window_size().at(0.5, 1) + Point{0, dish->height()}, .z = kDishDepth});
  }
  hand_ = add(Sprite::create("pic/dining/cf_shou.png"), {.at = window_size().at(0.5, 1.0 / 3),
                                                         .z = kHandDepth,
                                                         .anchor = kBottomLeft,
                                                         .rotation = -40,
                                                         .visible = false});
  hand_->run(
      forever(sequence(move_by(pace_.bob_seconds, {0, 30}), move_by(pace_.bob_seconds, {0, -30}))));
}

void LYEattingLayer::count_down() {
  const Animation go{.frames = {picture("pic/dining/cf_go.png")}, .seconds_per_frame = 0.5f};
  const auto begin = [this] {
    counting_down_ = false;
    remove_start_hint();
  };
  add_countdown_sprite(*this)->run(sequence(three_two_one("pic/dining/cf_%d.png"), animate(go),
                                            fade_out(1), call(begin), remove_self()));
}

void LYEattingLayer::funCallback1() {
  Dish& dish = *dishes_[dish_number_];
  const Action fall = move_to(pace_.fall_seconds, window_size().at(0.5, 1.0 / 6));
  dish.run(sequence(ease_in(fall, pace_.fall_easing), dish.landing(),
                    call(method(&LYEattingLayer::funCallback2))));
}

void LYEattingLayer::funCallback2() {
  // Time may run out while a dish is in the air; it then lands but takes no bites.
  dish_ready_ = !is_decided();
  // The finished dish stays on the plate until its successor has landed.
  if (dish_number_ > 0) dishes_[dish_number_ - 1]->remove_from_parent();
}

bool LYEattingLayer::on_touch_began(const Touch&) {
  remove_start_hint();
  // The first dish can land before the count is over, so a tap is accepted here but bites nothing.
  if (counting_down_) return true;
  if (!dish_ready_) return false;
  Dish& dish = *dishes_[dish_number_];
  dish.bite();
  if (dish.is_eaten()) finish_dish();
  return true;
}

void LYEattingLayer::finish_dish() {
  log_line("m_numEat: %d", static_cast<int>(dish_number_));
  // Cleared before the next drop, so that taps during the fall don't bite the new dish.
  dish_ready_ = false;
  if (dish_number_ + 1 == dishes_.size()) return gameOver(true);
  ++dish_number_;
  funCallback1();
}

void LYEattingLayer::update() {
  hand_->set_visible(dish_ready_);
  if (time_bar_->percent() >= kFullBar) gameOver(false);
}

void LYEattingLayer::gameOver(bool won) {
  log_line(won ? "win" : "fail");
  dish_ready_ = false;
  hand_->set_visible(false);
  // Stops update, which would otherwise find the bar full again on the next frame.
  cancel_timers();
  time_bar_->stop_actions();
  won ? show_success() : show_failed();
}

}  // namespace heartroom
