/*
 * Runs a reel of two five-icon strips that slide down past a small window and end on the given
 * reward. The constructor builds the strips and starts `spin`, which sets the speed by a fixed
 * tick schedule and moves both strips until no speed is left, then tells the delegate. The reward
 * is the last icon of the second strip, so cell height, strip length, start positions and tick
 * schedule belong together: change one and another icon may come to rest.
 */
#include "widgets/LYCommonRewardMaskLayer.h"

namespace heartroom {
namespace {

enum RewardType { kCoins = 1, kDiamonds = 2, kEnergy = 3 };

constexpr Size kWindow{160, 140};
constexpr float kCell = 166;
constexpr int kIconsPerStrip = 5;

constexpr float kSpeedStep = kCell / 100;
constexpr int kTicksPerSpeedStep = 10;
constexpr int kFullSpeedTick = 100;
constexpr int kBrakingTick = 290;

int random_reward_type() {
  const float roll = random_unit();
  if (roll <= 0.33f) return kCoins;
  return roll <= 0.66f ? kDiamonds : kEnergy;
}

// The fifth icon sits 830 above the strip's origin. With y from -830 up to, but not including,
// -664 it lies between the centre and one cell above it.
bool shows_its_last_icons(const Node& strip) {
  const float y = strip.position().y;
  return y >= -kIconsPerStrip * kCell && y < -(kIconsPerStrip - 1) * kCell;
}

}  // namespace

Ref<LYCommonRewardMaskLayer> LYCommonRewardMaskLayer::create_with_reward(
    std::optional<int> reward_type, LYCommonRewardMaskLayerDelegate* delegate) {
  return make<LYCommonRewardMaskLayer>(reward_type, delegate);
}

std::string LYCommonRewardMaskLayer::icon_picture(int reward_type) {
  switch (reward_type) {
    case kCoins:
      return "pic/qingjing/qingjinglayer/baoxiang/qj_jiangli_coin.png";
    case kDiamonds:
      return "pic/qingjing/qingjinglayer/baoxiang/qj_jiangli_gold.png";
    case kEnergy:
      return "pic/qingjing/qingjinglayer/baoxiang/qj_jiangli_energy.png";
    default:
      return "";
  }
}

LYCommonRewardMaskLayer::LYCommonRewardMaskLayer(std::optional<int> reward_type,
                                                 LYCommonRewardMaskLayerDelegate* delegate)
    : delegate_(delegate), reward_type_(reward_type.value_or(0)) {
  init_with_rect(Rect::around(centre(), kWindow));
  if (!reward_type) return;
  init_content_view();
  every_frame(&LYCommonRewardMaskLayer::spin);
}

void LYCommonRewardMaskLayer::init_content_view() {
  // An unknown type has no picture, so a random icon takes its place at the end of the reel.
  const bool is_known = !icon_picture(reward_type_).empty();
  first_strip_ = add_strip(-kCell, random_reward_type());
  second_strip_ =
      add_strip(-(kIconsPerStrip + 1) * kCell, is_known ? reward_type_ : random_reward_type());
}

Node* LYCommonRewardMaskLayer::add_strip(float y, int last_icon) {
  Node* strip = add(Node::create(), {.at = {0, y}});
  for (int place = 1; place <= kIconsPerStrip; ++place) {
    const int type = place == kIconsPerStrip ? last_icon : random_reward_type();
    strip->add(Sprite::create(icon_picture(type)), {.at = centre() + Point{0, place * kCell}});
  }
  return strip;
}

void LYCommonRewardMaskLayer::spin() {
  // Must come before the speed test: tick 0 gives the first push, and a speed of 0 would end the
  // spin at once.
  adjust_speed();
  ++tick_;
  if (speed_ > 0) {
    move_strips();
  } else {
    on_stop();
  }
}

// The speed gains 1.66 at ticks 0, 10 and so on to 90, holds near 16.6, and loses 1.66 every ten
// ticks from 290. That is roughly 747 + 3320 + 747 = 4814, or 29 cells: 4 to finish the first
// strip, then five turns of 5, the last of them the second strip's.
void LYCommonRewardMaskLayer::adjust_speed() {
  if (tick_ % kTicksPerSpeedStep != 0) return;
  if (tick_ < kFullSpeedTick) speed_ += kSpeedStep;
  if (tick_ >= kBrakingTick) speed_ -= kSpeedStep;
}

// While one strip shows its last icon, the other is put back to 0 on each tick and so waits above
// the window. Both positions are read before either is set, so one move cannot sway the other's
// choice.
void LYCommonRewardMaskLayer::move_strips() {
  const float first_y = shows_its_last_icons(*second_strip_) ? 0 : first_strip_->position().y;
  const float second_y = shows_its_last_icons(*first_strip_) ? 0 : second_strip_->position().y;
  first_strip_->set_y(first_y - speed_);
  second_strip_->set_y(second_y - speed_);
}

void LYCommonRewardMaskLayer::on_stop() {
  // The speed stays at or below zero from here on, so without this the delegate would be told
  // again on the next tick.
  cancel(&LYCommonRewardMaskLayer::spin);
  if (delegate_) delegate_->onScrollFinished();
}

void LYCommonRewardMaskLayer::on_exit() { purge_unused_pictures(); }

}  // namespace heartroom
