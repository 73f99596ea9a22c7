/*
 * Draws a reward as locked, takeable or taken, and plays its opening. The opening is a chain in
 * which each step starts the next: the lever goes down, the reel spins, the amount counts up, and
 * did_number_stoped takes the loading indicator away. A step that fails to pass control on would
 * leave the indicator up.
 */
#include "room/daily/LYLottery.h"

#include <algorithm>

#include "room/animated_sprite.h"
#include "utils/TKAppUtils.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr const char* kLeverFrames = "pic/daily/r_drawbar_%d.png";
constexpr int kRaisedLever = 1;
constexpr int kLoweredLever = 4;
constexpr Point kLeverOffset{130, 0};
// Reaches 60 each way from the draw's middle in the parent's units, so the half scale does not
// shrink it.
constexpr Size kTouchBox{120, 120};
constexpr int kCountingSteps = 20;
constexpr int kReelDepth = 2;
constexpr int kNumberDepth = 100;

}  // namespace

Ref<LYLottery> LYLottery::create_with_reward(const DailyReward& reward) {
  return make<LYLottery>(reward);
}

// The state is read once, here; a draw whose reward changes later has to be created anew.
LYLottery::LYLottery(const DailyReward& reward)
    : reward_(reward),
      closed_look_(add(Node::create(), {.at = centre(), .z = 1})),
      lever_(add(Sprite::create(), {.at = centre() + kLeverOffset})) {
  // Makes the draw's position its middle, on which is_tapped_at depends.
  set_placed_by_anchor(true);
  set_scale(0.5f);
  switch (reward_.state) {
    case RewardState::kLocked:
      closed_look_->add(Sprite::create("pic/daily/r_lock.png"), {.at = {0, -10}, .scale = 2});
      lever_->set_picture(format(kLeverFrames, kRaisedLever));
      break;
    case RewardState::kTakeable:
      show_takeable();
      break;
    case RewardState::kTaken:
      show_taken();
      break;
  }
}

void LYLottery::on_exit() { purge_unused_pictures(); }

void LYLottery::show_takeable() {
  closed_look_->add(Sprite::create("pic/qingjing/qingjinglayer/baoxiang/qj_baoxing_1.png"),
                    {.scale = 2});
  const Animation flash =
      TKAppUtils::animationWithPics("pic/daily/r_efect_flash_%d.png", 4, 1, 0.2f);
  closed_look_->add(looping_sprite(flash), {.at = kLeverOffset});
  lever_->set_picture(format(kLeverFrames, kRaisedLever));
}

void LYLottery::show_taken() {
  const auto icon = LYCommonRewardMaskLayer::icon_picture(static_cast<int>(reward_.reward_type));
  // A reward type without an icon still shows its amount.
  if (!icon.empty()) add(Sprite::create(icon), {.at = centre()});
  lever_->set_picture(format(kLeverFrames, kLoweredLever));
  add_number_box(55, std::to_string(reward_.reward_num));
}

bool LYLottery::is_tapped_at(Point point) const {
  return Rect::around(position(), kTouchBox).contains(point);
}

void LYLottery::startHandlerAnimation() {
  // Clears the chest and its flash to make room for the reel, while the lever stays for its own
  // animation.
  closed_look_->remove_children();
  const Animation pull =
      TKAppUtils::animationWithPics(kLeverFrames, kLoweredLever, kRaisedLever, 0.3f);
  lever_->run(sequence(animate(pull), wait(0.5f), call(method(&LYLottery::start_reel))));
}

void LYLottery::start_reel() {
  // Passing `this` as the delegate is what brings control back to onScrollFinished.
  add(LYCommonRewardMaskLayer::create_with_reward(static_cast<int>(reward_.reward_type), this),
      {.z = kReelDepth});
}

void LYLottery::onScrollFinished() {
  log_line("LYLottery::onScrollFinished.");
  TKFlashNumberLabel* number = add_number_box(50, "");
  // With no label or nothing to count, the chain is finished by hand so that the indicator still
  // goes away.
  if (!number || reward_.reward_num < 1) return did_number_stoped();
  // An amount of 100 counts in steps of 5. For 15 the division gives 0, and the lower limit of 1
  // keeps the count moving.
  number->set_step(std::max(reward_.reward_num / kCountingSteps, 1));
  number->set_new_number(reward_.reward_num);
}

void LYLottery::did_number_stoped() { GWLoading::stop(); }

// `drop` is the distance below the middle. The result is null if the label cannot be made, though
// the empty box remains.
TKFlashNumberLabel* LYLottery::add_number_box(float drop, const std::string& text) {
  Node* box = add(Sprite::create("pic/daily/r_num_box.png"),
                  {.at = centre() - Point{0, drop}, .z = kNumberDepth, .scale = 1.6f});
  const auto number =
      TKFlashNumberLabel::create_with_atlas("pic/base/ly_pingjia_coin.png", text, 1, kFrameSeconds);
  if (!number) return nullptr;
  number->set_delegate(this);
  return box->add(number, {.at = {45, 20}, .anchor = kMiddle});
}

}  // namespace heartroom
