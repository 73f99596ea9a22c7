/*
 * Shows its hand from construction and passes on only touches within the first choice's area;
 * other touches are claimed and bring up the tip, so they never count as another choice.
 */
#include "tutorial/YDStoryScene.h"

namespace heartroom {
namespace {

using Overlay = TutorialOverlay;

constexpr Overlay::Area kFirstChoice{{-300, -5, 600, 65}};
constexpr Overlay::Hand kHand{.at = {0, 0.46}, .flipped = true};
constexpr Overlay::Tip kTip{.frame = {-10, 0.59}, .arrow = {-10, 0.57}, .arrow_rotation = 130};

}  // namespace

YDStoryScene::YDStoryScene() : TutorialOverlay(kBeforeMenus) { add_hand(kHand); }

YDStoryScene::Verdict YDStoryScene::judge(const Touch& touch) {
  log_position(touch);
  if (kFirstChoice.contains(touch)) return Verdict::kPass;
  creatTishi(kTip);
  return Verdict::kClaim;
}

}  // namespace heartroom
