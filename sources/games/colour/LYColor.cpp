/*
 * Plays the colour game as a loop: updateView shows a turn and starts its timer, and a correct
 * answer raises the score and calls it again. A wrong answer or a full timer bar leads to
 * showResult, whose box leads to gameOver. There a new best score is sent before the screen is
 * popped, and other scores pop it directly. The value of state_ decides which taps, timers and
 * replies still count.
 */
#include "games/colour/LYColor.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "entry/layout.h"
#include "games/base/game_parts.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kBackButtonDepth = 2000;

Ref<MenuItem> answer_button(MenuItem::Tapped tapped) {
  constexpr char kPicture[] = "pic/color/color_button.png";
  const auto pressed = Sprite::create(kPicture);
  pressed->set_colour(kBlack);
  return MenuItem::from_nodes(Sprite::create(kPicture), pressed, nullptr, std::move(tapped));
}

}  // namespace

LYColor::LYColor() {
  add(Sprite::create("pic/color/color_bg.jpg"), {.at = centre()});
  add_controls();
  add_view();
  add(Menu::at_origin(), {.z = kBackButtonDepth})
      ->add(back_button(method(&LYColor::on_menuitem_cancel)), {.at = at_side({275, 0.96})});
  // Needs the labels and the bar from add_view, and starts the first timer.
  updateView();
  enable_back_key_soon();
}

void LYColor::on_enter() {
  on_reply(Command::kColourScore, &LYColor::notification_231_callback);
  // While a score is being sent, leaving is blocked. A failed request puts the state back to
  // kOver, so the player can leave or send again.
  show_request_errors({.also = [this] {
    if (state_ == State::kSending) state_ = State::kOver;
  }});
}

void LYColor::add_controls() {
  const Point foot{centre().x, 0};
  Menu* menu = add(Menu::at_origin());
  // Both buttons stand on the middle of the bottom edge, anchored by opposite corners, so they
  // meet there without overlapping.
  menu->add(answer_button(method(&LYColor::rightCallback)), {.at = foot, .anchor = kBottomLeft});
  menu->add(answer_button(method(&LYColor::wrongCallback)), {.at = foot, .anchor = kBottomRight});
  add(Sprite::create("pic/color/color_right.png"), {.at = window_size().at(0.75, 0.15)});
  add(Sprite::create("pic/color/color_wrong.png"), {.at = window_size().at(0.25, 0.15)});
}

void LYColor::add_view() {
  // The turn's display has a layer of its own, so that showResult can remove it in one step,
  // running timer included.
  view_ = add(Layer::create());
  view_->add(Sprite::create("pic/color/color_plates.png"), {.at = centre()});
  word_label_ = view_->add(ui_label("", 150), {.at = Spot{0, 0.7}});
  timer_bar_ = view_->add(ProgressBar::create("pic/color/load.png"), {.at = centre()});
  score_label_ = view_->add(ui_label("", 30), {.at = Spot{-200, 0.9}});
  view_->add(ui_label(format("最高分: %d", player().getZhili()), 30), {.at = Spot{200, 0.9}});
}

void LYColor::updateView() {
  const ColourQuiz::Turn turn = quiz_.next_turn(score_);
  match_ = turn.match;
  score_label_->set_text(format("分數: %d", score_));
  word_label_->set_text(turn.word);
  word_label_->set_colour(turn.ink);
  // The last turn's timer must stop first, or its final call would end the game during this turn.
  timer_bar_->stop_actions();
  timer_bar_->set_colour(turn.ink);
  timer_bar_->set_percent(0);
  timer_bar_->run(
      sequence(progress_to(turn.seconds, kFullBar), call(method(&LYColor::showResult))));
}

void LYColor::answer(bool match) {
  // The answer buttons are not part of view_ and remain after the game is over, so late taps
  // arrive here.
  if (state_ != State::kPlaying) return;
  if (match != match_) return showResult();
  ++score_;
  updateView();
}

void LYColor::showResult() {
  // Reached from the timer as well as from a wrong answer; the first one ends the game. Once view_
  // is gone its labels must not be used, and updateView is called from answer only while playing.
  if (state_ != State::kPlaying) return;
  state_ = State::kOver;
  view_->remove_from_parent();
  add(ui_label(format("RESULT: %d", score_), 50), {.at = Spot{0, 0.8}});
  show_failure_box(*this);
}

void LYColor::message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE, GW_BUTTON_TAGS) {
  box->animation_out();
  gameOver();
}

void LYColor::gameOver() {
  // An equal score is not sent: with a best of 12, a result of 12 leaves at once and 13 is
  // reported.
  if (score_ <= player().getZhili()) return back_to_mainscene();
  state_ = State::kSending;
  net().http_231_color_score(user_id(), score_);
}

void LYColor::notification_231_callback() {
  // The new best is stored only after the server has replied, so a failed request leaves the old
  // one in place.
  player().setZhili(score_);
  back_to_mainscene();
}

// After the game the Back key does the same as closing the box, so a new best score is still sent.
void LYColor::keyBackClicked() { state_ == State::kOver ? gameOver() : on_menuitem_cancel(); }

void LYColor::on_menuitem_cancel() {
  if (state_ != State::kSending) back_to_mainscene();
}

void LYColor::back_to_mainscene() {
  // Pops once only; a second call during the way out would take away the screen beneath as well.
  if (state_ != State::kLeaving) director().pop();
  state_ = State::kLeaving;
}

}  // namespace heartroom
