/*
 * Lays out one achievement as a row of three text lines, a reward icon and a status button. The
 * button can be tapped only when the goal is reached and the reward not yet taken; a tap plays a
 * short bounce, after which the claim is sent. The item is read only while the row is built, and
 * just its id is kept for the request.
 */
#include "room/achievements/LYAchievementCell.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "utils/TKAppUtils.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr const char* kPlate = "pic/achievement/cj_item_plate.png";
constexpr float kLinePitch = 35;

const char* status_picture(LYACHIEVE_STATUS status) {
  switch (status) {
    case LYACHIEVE_STATUS::kReached:
      return "pic/achievement/cj_status_achieve.png";
    case LYACHIEVE_STATUS::kNotReached:
      return "pic/achievement/cj_status_unachieve.png";
    case LYACHIEVE_STATUS::kTaken:
      return "pic/achievement/cj_status_taken.png";
  }
  return nullptr;
}

// Diamonds get a picture by amount, with both bounds included: 100 is little, 101 to 500 is big
// and 501 or more is large.
const char* reward_picture(const LYAchievementItem& item) {
  switch (item.getGroup()) {
    case ACHIEVEMENT_GROUP_KEY::kCoins:
      return "pic/achievement/cj_coin.png";
    case ACHIEVEMENT_GROUP_KEY::kEnergy:
      return "pic/achievement/cj_energy.png";
    case ACHIEVEMENT_GROUP_KEY::kDiamonds:
      if (item.getReward() <= 100) return "pic/achievement/cj_gold_little.png";
      if (item.getReward() <= 500) return "pic/achievement/cj_gold_big.png";
      return "pic/achievement/cj_gold_large.png";
  }
  return nullptr;
}

}  // namespace

Ref<Sprite> pulsing_copy(const std::string& picture) {
  auto copy = TKAppUtils::get_self_sprite(picture);
  copy->run(TKAppUtils::pulsing_glow());
  return copy;
}

// Taken from the plate picture, so a row's size is known before any row exists.
Size LYAchievementCell::get_cell_size() { return picture(kPlate).size(); }

LYAchievementCell::LYAchievementCell(const LYAchievementItem& item)
    : achievement_id_(item.getAchievement_id()) {
  set_size(get_cell_size());
  add(Sprite::create(kPlate), {.anchor = kBottomLeft});
  config_with_item(item);
  add_status_button(item);
}

void LYAchievementCell::config_with_item(const LYAchievementItem& item) {
  // Each line sits 35 below the last, putting the labels at heights 95, 60 and 25. The bars behind
  // them are measured from the top of the row instead.
  float drop = 0;
  for (const std::string& line : {item.getTitle(), item.getDescription(),
                                  format("%d / %d", item.getProgress(), item.getThreshold())}) {
    add(Sprite::create("pic/achievement/cj_elem_text_bar.png"),
        {.at = {120, height() - 50 - drop}, .anchor = kMiddleLeft});
    add(ui_label(line, 24), {.at = {130, 95 - drop}, .z = 1, .anchor = kMiddleLeft});
    drop += kLinePitch;
  }
  Node* frame = add(Sprite::create("pic/achievement/cj_elem_icon.png"),
                    {.at = {65, height() / 2}, .scale = 0.8f});
  if (const char* reward = reward_picture(item)) {
    frame->add(Sprite::create(reward), {.at = frame->size().centre()});
  }
}

void LYAchievementCell::add_status_button(const LYAchievementItem& item) {
  const char* look = status_picture(item.getStatus());
  // A status without a picture gets no button at all.
  if (!look) return;
  const auto button = MenuItem::create(look, "", method(&LYAchievementCell::on_menuitem_status));
  button->set_enabled(item.getStatus() == LYACHIEVE_STATUS::kReached);
  // The pulse lies over the button only while there is a reward to take.
  if (button->is_enabled()) button->add(pulsing_copy(look));
  add(Menu::at_origin(), {.z = 1})
      ->add(button, {.at = {width() - 60, height() / 2}, .tag = achievement_id_, .scale = 0.9f});
}

void LYAchievementCell::on_menuitem_status(MenuItem& button) {
  log_line(":::: LYAchievementCell::on_menuitem_status.");
  // The bounce lasts a quarter of a second, and the request waits for its end. It finishes at full
  // scale, slightly above the 0.9 at which the button was placed.
  button.run(sequence(scale_to(0.15f, 0.88f), scale_to(0.1f, 1),
                      call(method(&LYAchievementCell::after_action))));
}

void LYAchievementCell::after_action(Node& button) {
  TKAppUtils::operate_all_scheduel_and_actions(button, TKOperateType::kStop);
  GWLoading::showLoading();
  net().http_601_take_achievement(user_id(), achievement_id_);
}

}  // namespace heartroom
