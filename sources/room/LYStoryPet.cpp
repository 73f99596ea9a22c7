/*
 * Runs one story box from the tap to the reward. A tap locks all boxes through the store's shared
 * flag and sends the claim; the reply picks an animation, and ActionCallback then clears the
 * effects, tells the owner and unlocks. Every box on screen observes the same reply, so
 * awaiting_reply_ marks the one that asked. If the claim fails, abandon_claim lifts the lock
 * instead.
 */
#include "room/LYStoryPet.h"

#include <array>
#include <utility>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "room/animated_sprite.h"
#include "utils/TKAppUtils.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr const char* kNumberBox = "pic/daily/r_num_box.png";
constexpr const char* kPrizeIcon = "pic/qingjing/qingjinglayer/reward/qj_reward_type%d.png";
constexpr int kDiamondIcon = 2;
/// How high the writing lies on a number box.
constexpr float kNumberLine = 20;

enum BoxKind : unsigned { kNoBox = 0, kFirstSeriesBox, kLaterSeriesBox };
// These are matched against the type in the reply: 1, 2 and 3. Any other type goes straight to
// ActionCallback without an animation.
enum Outcome { kOpened = 1, kTreasure, kPrize };

/// An animation beside the box. Places are fractions of the box's size.
struct Effect {
  std::array<int, 4> pictures;
  float seconds_per_frame;
  Point at;
  float glow_height;
};

// For the first series and for the later ones: when opened, and when a treasure turns up.
constexpr Effect kEffects[2][2] = {
    {{{110, 111, 111, 111}, 0.4f, {1.1, 1.1}, 0.65f},
     {{120, 121, 120, 121}, 0.2f, {1, 1.1}, 0.65f}},
    {{{210, 211, 210, 211}, 0.2f, {0.75, 0.7}, 0.75f},
     {{220, 221, 220, 221}, 0.4f, {0.8, 0.8}, 0.65f}},
};

Animation frames_of(const Effect& effect) {
  Animation animation{.seconds_per_frame = effect.seconds_per_frame};
  for (const int number : effect.pictures) {
    animation.frames.push_back(
        picture(format("pic/qingjing/qingjinglayer/reward/qj_reward_%d.png", number)));
  }
  return animation;
}

Animation glitter() {
  Animation animation = TKAppUtils::animationWithPics(
      "pic/qingjing/qingjinglayer/reward/qj_reward_light%d.png", 2, 0, 0.2f);
  // A blank frame goes in front, so the glow disappears once in each round of the loop.
  animation.frames.insert(animation.frames.begin(), picture("pic/manLayer/m_empty.png"));
  return animation;
}

Ref<Sprite> price_tag() {
  auto tag = Sprite::create(kNumberBox);
  tag->add(Sprite::create(format(kPrizeIcon, kDiamondIcon)),
           {.at = {0.3 * tag->width(), kNumberLine}, .scale = 0.7f});
  tag->add(ui_label("-2", 26, kYellow), {.at = {0.7 * tag->width(), kNumberLine}});
  return tag;
}

}  // namespace

Ref<LYStoryPet> LYStoryPet::create(unsigned story_id, unsigned pet_id, Handler<int> rewarded) {
  return make<LYStoryPet>(story_id, pet_id, std::move(rewarded));
}

LYStoryPet::LYStoryPet(unsigned story_id, unsigned pet_id, Handler<int> rewarded)
    : story_id_(story_id), pet_id_(pet_id), rewarded_(std::move(rewarded)) {
  const std::string look = format("pic/qingjing/qingjinglayer/reward/qj_reward_%d_%d.png",
                                  static_cast<int>(pet_id), static_cast<int>(story_id));
  box_ = add(Menu::at_origin())
             ->add(MenuItem::create(look, "", method(&LYStoryPet::storyPetCallback)));
  price_ = box_->add(price_tag());
  // Placed after it is added because the offset uses the tag's own height: a tenth of it below the
  // box's lower edge.
  price_->set_position({box_->width() / 2, -0.1 * price_->height()});
  treasure_ = box_->add(Node::create(), {.at = box_->size().at(0.5, 0.85), .z = 3});
  effects_ = box_->add(Node::create(), {.z = 4});
  // Building a box lifts the shared lock, so one left behind by an earlier room does not block the
  // new boxes.
  store().setPetEnable(true);
}

void LYStoryPet::on_enter() {
  observe(reply_notification(Command::kStoryReward), &LYStoryPet::notification_305_callback);
}

void LYStoryPet::on_exit() {
  stop_observing_all();
  purge_unused_pictures();
}

bool LYStoryPet::is_first_series() const { return story_id_ == kFirstStorySeries; }

unsigned LYStoryPet::kind() const { return is_first_series() ? kFirstSeriesBox : kLaterSeriesBox; }

void LYStoryPet::storyPetCallback() {
  // The flag is shared by the boxes, so while one claim is pending a tap on another does nothing.
  if (!store().getPetEnable()) return;
  store().setPetType(kind());
  store().setPetEnable(false);
  box_->set_enabled(false);
  awaiting_reply_ = true;
  GWLoading::showLoading();
  net().http_305_grow(user_id(), getPetId(), getStoryId());
}

void LYStoryPet::abandon_claim() {
  // Does nothing unless this box is waiting, so it can be called on every box without knowing
  // which one made the claim.
  if (!std::exchange(awaiting_reply_, false)) return;
  store().setPetType(kNoBox);
  unlock();
}

void LYStoryPet::notification_305_callback(const Notice& reply) {
  GWLoading::stop();
  const auto* reward = reply.as<StoryReward>();
  // The type is tested first, so a reply that holds no StoryReward leaves awaiting_reply_ set and
  // abandon_claim can still end the claim. The exchange makes the box accept only one reply for
  // each tap.
  if (!reward || !std::exchange(awaiting_reply_, false)) return;
  store().setPetType(kNoBox);
  playEffect(*reward);
}

void LYStoryPet::playEffect(const StoryReward& reward) {
  if (reward.type == kOpened || reward.type == kTreasure) return play_frames(reward);
  if (reward.type == kPrize) return show_prize(reward);
  ActionCallback(reward);
}

// The row is chosen by series and the column by outcome. A treasure in a later series takes
// kEffects[1][1]: pictures 220 and 221 in turn, four frames of 0.4 seconds, so ActionCallback
// comes after 1.6 seconds. The reward is captured by value because the animation outlasts the
// handling of the reply.
void LYStoryPet::play_frames(const StoryReward& reward) {
  const Effect& effect = kEffects[is_first_series() ? 0 : 1][reward.type == kOpened ? 0 : 1];
  const Animation frames = frames_of(effect);
  effects_
      ->add(Sprite::create(frames.frames.front()),
            {.at = box_->size().at(effect.at.x, effect.at.y)})
      ->run(sequence(animate(frames), call([this, reward] { ActionCallback(reward); })));
  effects_->add(looping_sprite(glitter()), {.at = box_->size().at(0.5, effect.glow_height)});
}

// The chest makes way for the icon of the prize. Only the amount fades, taking its label along
// because it cascades, and after one second ActionCallback removes the icon with the other
// effects.
void LYStoryPet::show_prize(const StoryReward& reward) {
  treasure_->remove_children();
  Node* icon = effects_->add(Sprite::create(format(kPrizeIcon, reward.reward_type)),
                             {.at = box_->size().at(0.5, 1)});
  Node* amount = icon->add(Sprite::create(kNumberBox), {.at = icon->size().at(0.5, -0.15)});
  amount->set_cascades(true);
  amount->add(ui_label(format("+%d", reward.reward_num), 26, kYellow),
              {.at = {amount->width() / 2, kNumberLine}});
  amount->run(sequence(fade_out(1), call([this, reward] { ActionCallback(reward); })));
}

void LYStoryPet::ActionCallback(const StoryReward& reward) {
  effects_->remove_children();
  // The price is hidden while a treasure is showing and comes back with the next result of another
  // type.
  price_->set_visible(reward.type != kTreasure);
  if (reward.type == kTreasure) show_treasure();
  // An opened box reports 0, whatever reward_type the reply holds; the other outcomes pass theirs
  // on.
  rewarded_(reward.type == kOpened ? 0 : reward.reward_type);
  unlock();
}

void LYStoryPet::show_treasure() {
  treasure_->remove_children();
  Node* chest = treasure_->add(
      Sprite::create("pic/qingjing/qingjinglayer/baoxiang/qj_baoxing_1.png"), {.scale = 0.8f});
  const Placement behind{.at = chest->size().centre(), .z = -1, .scale = 0.3f};
  chest->add(turning_sprite("pic/score/levelup/rw_backlight_1.png", 9), behind);
  chest->add(turning_sprite("pic/score/levelup/rw_backlight_2.png", 3), behind);
}

void LYStoryPet::unlock() {
  box_->set_enabled(true);
  store().setPetEnable(true);
}

}  // namespace heartroom
