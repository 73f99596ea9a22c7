/*
 * Walks the player through a fixed lesson of seven taps in the wardrobe or the mall: three pairs
 * of a tab and its first item, then the save button. The mode picks the table and m_num_click is
 * the position in it. A tap inside the current area moves the hand on and posts that step's
 * notification; a tap elsewhere is claimed without effect. Tab taps also reach the shop below,
 * while trying on and saving happen through the notifications alone.
 */
#include "tutorial/YDGuangJieLayer.h"

#include <array>

#include "core/model/Outfit.h"
#include "core/tutorial_keys.h"

namespace heartroom {
namespace {

using Overlay = TutorialOverlay;

constexpr int kWardrobe = static_cast<int>(tutorial::ShopStep::kWardrobe);
constexpr int kMall = static_cast<int>(tutorial::ShopStep::kMall);
// Negative, so the button's area moves left by half the side margin in a wide window.
constexpr float kSaveButtonDrift = -0.5f;
constexpr int kTakeHandTag = Overlay::kTakeHandTag;

/// One tap: where it goes, and what it posts.
struct Step {
  Overlay::Hand hand;
  Overlay::Area area;
  const char* notification;
  // Sent along with the notification: the index of the clothes part when trying on, the mode when
  // saving, and 0 for a tab.
  int number = 0;
  bool reaches_shop = false;
};

using Lesson = std::array<Step, 7>;

// The tabs differ in height alone, so `bottom` and `hand_height` must be changed together to keep
// the hand on its area.
constexpr Step tab(float bottom, double hand_height, const char* remove_frame) {
  return {.hand = {.at = {0, hand_height},
                   .rotation = -10,
                   .drift = Overlay::kWithRightEdge,
                   .tag = kTakeHandTag},
          .area = {{59.5, bottom, 120, 95}, Overlay::kWithRightEdge},
          .notification = remove_frame,
          .reaches_shop = true};
}

// The first item lies at the same place under any tab, so area and hand are fixed and just the
// part and the notification vary.
constexpr Step first_item(Clothes_Type part, const char* try_on) {
  return {.hand = {.at = {120, 0.78},
                   .rotation = -10,
                   .drift = Overlay::kWithRightEdge,
                   .tag = kTakeHandTag},
          .area = {{196, 342, 130, 130}, Overlay::kWithRightEdge},
          .notification = try_on,
          .number = static_cast<int>(index_of(part))};
}

// The area is the same in both modes, but the hand is passed in because its place and drift
// differ.
constexpr Step save(int mode, Overlay::Hand hand) {
  return {hand, {{80, -555, 145, 65}, kSaveButtonDrift}, tutorial::kSaveOutfit, mode};
}

constexpr Lesson kWardrobeLesson = {
    tab(148, 0.58, tutorial::kRemoveWardrobeFrame),
    first_item(Clothes_Type::kTop, tutorial::kTryOnFromWardrobe),
    tab(-68, 0.38, tutorial::kRemoveWardrobeFrame),
    first_item(Clothes_Type::kBottoms, tutorial::kTryOnFromWardrobe),
    tab(-288, 0.18, tutorial::kRemoveWardrobeFrame),
    first_item(Clothes_Type::kShoes, tutorial::kTryOnFromWardrobe),
    save(kWardrobe,
         {.at = {80, 0.16}, .rotation = 90, .drift = kSaveButtonDrift, .tag = kTakeHandTag}),
};

constexpr Lesson kMallLesson = {
    tab(258, 0.68, tutorial::kRemoveMallFrame),
    first_item(Clothes_Type::kHair, tutorial::kTryOnFromMall),
    tab(38, 0.48, tutorial::kRemoveMallFrame),
    first_item(Clothes_Type::kCoat, tutorial::kTryOnFromMall),
    tab(-178, 0.28, tutorial::kRemoveMallFrame),
    first_item(Clothes_Type::kSocks, tutorial::kTryOnFromMall),
    save(kMall, {.at = {60, 0.16}, .rotation = 90, .tag = kTakeHandTag}),
};

/// Null for a mode without a lesson.
const Lesson* lesson_of(int mode) {
  if (mode == kWardrobe) return &kWardrobeLesson;
  return mode == kMall ? &kMallLesson : nullptr;
}

}  // namespace

YDGuangJieLayer::YDGuangJieLayer(int mode) : TutorialOverlay(kBeforeMenus), mode_(mode) {
  // A mode without a lesson gets no hand, and judge then claims its touches.
  if (lesson_of(mode)) creatShou();
}

void YDGuangJieLayer::creatShou() {
  // All hands of a lesson share this tag, so the old one has to go before the next is added, or a
  // later removal could not tell them apart.
  remove_hand(kTakeHandTag);
  // Needs a mode with a lesson; both callers have checked that the table exists.
  add_hand(lesson_of(mode_)->at(m_num_click).hand);
}

YDGuangJieLayer::Verdict YDGuangJieLayer::judge(const Touch& touch) {
  if (mode_ == kMall) log_line("m_num_click == %d", m_num_click);
  const Lesson* lesson = lesson_of(mode_);
  if (!lesson) return Verdict::kClaim;
  // The reference points into a constant table, so it still names the tapped step after the count
  // has moved on.
  const Step& step = lesson->at(m_num_click);
  if (!step.area.contains(touch)) return Verdict::kClaim;
  // The last step does not advance: the count stays at 6, within the seven entries, and tapping
  // save again posts again.
  if (&step != &lesson->back()) {
    ++m_num_click;
    creatShou();
  }
  post(step.notification, step.number);
  // A tab tap passes so that the shop switches its own tab; the other steps are claimed, so the
  // shop does not handle the same tap as well.
  return step.reaches_shop ? Verdict::kPass : Verdict::kClaim;
}

}  // namespace heartroom
