/*
 * Points a hand at one plate and claims each touch outside it. On the plate, a step that takes a
 * task posts an event and claims the touch, while a step that goes out passes it on.
 */
#include "tutorial/YDTaskScene.h"

namespace heartroom {
namespace {

using enum tutorial::TaskStep;

constexpr TutorialOverlay::Area kPlate{{-295, 295, 590, 170}};
constexpr TutorialOverlay::Hand kHand{.at = {0, 0.75}, .flipped = true};

}  // namespace

YDTaskScene::YDTaskScene(int index) : TutorialOverlay(kBeforeMenus), step_{index} {
  if (step_ == kTakeFirst) {
    tutorial::write({{tutorial::kFirstTaskShown, true}, {tutorial::kWardrobeStepOver, false}});
  } else if (step_ == kTakeSecond) {
    tutorial::write({{tutorial::kFirstOutingShown, true}, {tutorial::kSecondTaskShown, true}});
  }
  // A step of neither kind gets no hand, and judge then claims all its touches.
  if (takes_task() || goes_out()) add_hand(kHand);
}

bool YDTaskScene::takes_task() const { return step_ == kTakeFirst || step_ == kTakeSecond; }

bool YDTaskScene::goes_out() const { return step_ == kGoOutFirst || step_ == kGoOutSecond; }

YDTaskScene::Verdict YDTaskScene::judge(const Touch& touch) {
  if (!kPlate.contains(touch)) return Verdict::kClaim;
  if (takes_task()) post(tutorial::kTapFirstTask);
  return goes_out() ? Verdict::kPass : Verdict::kClaim;
}

}  // namespace heartroom
