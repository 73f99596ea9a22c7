/*
 * Points at one spot, chosen by the index, and swallows touches elsewhere. On the hub the layer
 * answers the tap itself, by removing itself and posting a notification. On the achievements it
 * switches the store's tutorial flag off and lets the tap through. Any other index shows no hand
 * and claims all touches.
 */
#include "tutorial/YDChooseChengJiu.h"

#include "core/LYDataManager.h"
#include "core/tutorial_keys.h"

namespace heartroom {
namespace {

using Overlay = TutorialOverlay;

constexpr Overlay::Area kEntry{{-305, 315, 110, 105}, Overlay::kWithLeftEdge};
constexpr Overlay::Hand kEntryHand{
    .at = {-250, 0.76}, .flipped = true, .drift = Overlay::kWithLeftEdge};
constexpr Overlay::Area kTakeButton{{150, 145, 116, 125}};
constexpr Overlay::Hand kTakeHand{.at = {75, 0.58}, .rotation = -10, .tag = Overlay::kTakeHandTag};

}  // namespace

YDChooseChengJiu::YDChooseChengJiu(int index) : TutorialOverlay(kBeforeMenus), index_(index) {
  if (index == kOnHub) add_hand(kEntryHand);
  if (index == kOnAchievements) add_hand(kTakeHand);
}

YDChooseChengJiu::Verdict YDChooseChengJiu::judge(const Touch& touch) {
  if (index_ == kOnHub && kEntry.contains(touch)) {
    remove_from_parent();
    post(tutorial::kOpenAchievements);
  } else if (index_ == kOnAchievements && kTakeButton.contains(touch)) {
    store().setYinDaoBool(false);
    // Passing the touch on lets the screen below handle the tap that the hand points at.
    return Verdict::kPass;
  }
  return Verdict::kClaim;
}

}  // namespace heartroom
