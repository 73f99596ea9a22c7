// The hub's side of the tutorial: which overlay it lays, and what the overlays ask of it.

#include "core/LYDataManager.h"
#include "core/LYLocalNotif.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "core/notification_names.h"
#include "core/tutorial_keys.h"
#include "entry/hub/LYChooseLayer.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr int kOverlayTag = 69905;
// Above the entries at 20, the settings panel at 25 and the daily panel at 49.
constexpr int kOverlayDepth = 50;
constexpr int kSignInLevel = 5;

// The overlays' variants.
constexpr int kPointAtStarters = 1;
constexpr int kPointAtUnlocked = 2;
constexpr int kPointAtFriends = 3;
// Belongs to `achievements_overlay`, not `hub_overlay`, so it does not clash with the 1 of
// `kPointAtStarters`.
constexpr int kPointAtAchievements = 1;

bool is_owned(int companion) { return store().getManpets().pet_or_blank(companion)->is_owned(); }

void give_alarms_to(int companion) {
  const auto alarms = LYLocalNotif::create();
  alarms->updateWithPet(companion);
  // The file is written before the notice goes out, so a listener that reads it finds the new
  // alarms.
  alarms->saveToFile(kAlarmFile);
  post_object(notification::kAlarmsUpdated, alarms);
}

}  // namespace

bool LYChooseLayer::begin_tutorial_step() {
  switch (tutorial::begin_hub()) {
    case tutorial::HubStep::kChooseCompanion:
      lay_overlay(screens().hub_overlay(kPointAtStarters));
      return false;
    case tutorial::HubStep::kAchievements:
      lay_overlay(screens().achievements_overlay(kPointAtAchievements));
      return false;
    case tutorial::HubStep::kFriends:
      // The calendar would cover the hand, and get no touches under this overlay.
      lay_overlay(screens().hub_overlay(kPointAtFriends));
      return false;
    case tutorial::HubStep::kNone:
      break;
  }
  const int level = player().getLevel();
  // Holds the calendar back at exactly the friends' minimum level once that step is over; one
  // level higher it may open again. Below level 5 it does not open by itself at all.
  const bool just_met_friends =
      level == LYSocial::kMinimumLevel && tutorial::is_set(tutorial::kFriendsStepOver);
  return level >= kSignInLevel && !just_met_friends;
}

void LYChooseLayer::lay_overlay(const Ref<Node>& overlay) {
  add(overlay, {.z = kOverlayDepth, .tag = kOverlayTag});
}

void LYChooseLayer::observe_tutorial() {
  observe(tutorial::kOpenDetails101, &LYChooseLayer::jihuo_with_Man1);
  observe(tutorial::kOpenDetails102, &LYChooseLayer::jihuo_with_Man2);
  observe(notification::kStarterUnlocked, &LYChooseLayer::go_902_callBack);
  observe(tutorial::kOpenAchievements, &LYChooseLayer::chengjiuCallBack);
  observe(tutorial::kOpenFriends, &LYChooseLayer::YD_haoyou);
  observe(reply_notification(Command::kShowCompanion), &LYChooseLayer::on_menu_friend_callback);
}

void LYChooseLayer::jihuo_with_Man1() {
  // Must be set here, because no tap on the picture did it: the reply to the unlocking buys the
  // first story for this companion.
  chosen_companion_ = kFirstCompanionId;
  show_details(chosen_companion_);
}

void LYChooseLayer::jihuo_with_Man2() {
  chosen_companion_ = kSecondCompanionId;
  show_details(chosen_companion_);
}

void LYChooseLayer::go_902_callBack(const Notice& starter) {
  GWLoading::stop();
  // The notice carries 1 or 2, and anything but 1 counts as the second starter. The unlocking is
  // noted even when no overlay is up, so the tutorial's record does not depend on one.
  const bool both_unlocked =
      tutorial::note_starter_unlocked(starter.number == 1 ? kFirstCompanionId : kSecondCompanionId);
  if (child(kOverlayTag)) {
    // The old overlay goes before the next is laid, as both use the same tag. Once both starters
    // are unlocked none follows.
    remove_child(kOverlayTag);
    if (!both_unlocked) {
      lay_overlay(screens().hub_overlay(kPointAtUnlocked));
      // Some lie where the overlay lets touches through, and it would block what they open.
      entries_->set_enabled(false);
    }
  }
  give_alarms_to(chosen_companion_);
  update_news_animation();
}

void LYChooseLayer::YD_haoyou() {
  closeXiaoJJ();
  // The second companion is shown only if he is owned and the first is not; with both or neither
  // owned, the first is sent.
  const bool only_second = !is_owned(kFirstCompanionId) && is_owned(kSecondCompanionId);
  GWLoading::showLoading();
  // The reply leads to `on_menu_friend_callback`, and from there the way is the same as from the
  // button.
  net().http_201_set_shower_pet(user_id(), only_second ? kSecondCompanionId : kFirstCompanionId);
}

}  // namespace heartroom
