/*
 * Guides three moments on the hub, chosen by the type. For a first companion, a welcome must be
 * read and tapped away before creatShou arms the layer and adds the hands; the other types arm in
 * the constructor. Once armed, judge either offers the starters, leads into the room of the
 * companion already owned, or opens the friends. The store is asked again at each such touch, so a
 * companion gained meanwhile changes what a tap does.
 */
#include "tutorial/YDChooseLayer.h"

#include <algorithm>
#include <array>

#include "core/LYDataManager.h"
#include "core/tutorial_keys.h"

namespace heartroom {
namespace {

using Overlay = TutorialOverlay;

/// One of the two companions that a new player may choose from.
struct Starter {
  int id;
  const char* open_details;
  Overlay::Area area;
  Overlay::Hand hand;
  Overlay::Tip tip;
};

constexpr std::array<Starter, 2> kStarters = {{
    {kFirstCompanionId,
     tutorial::kOpenDetails101,
     {{80, -350, 200, 250}},
     {.at = {12, 0.28}, .rotation = 40},
     {.frame = {100, 0.45}, .arrow = {155, 0.425}}},
    {kSecondCompanionId,
     tutorial::kOpenDetails102,
     {{80, 120, 200, 300}},
     {.at = {0, 0.63}},
     {.frame = {50, 0.8}, .arrow = {105, 0.775}}},
}};

constexpr Overlay::Area kFriendsButton{{220, -425, 80, 100}, Overlay::kWithRightEdge};
constexpr Overlay::Hand kFriendsHand{
    .at = {120, 0.2}, .rotation = 40, .drift = Overlay::kWithRightEdge};
constexpr float kWelcomeSeconds = 2.0f;
// Differs from the default hint tag, so the second hint can be told from the welcome.
constexpr int kSecondHintTag = 13108;

// judge treats 0 as having no companion yet.
int activated_companion() { return store().getManpets().last_owned_id(); }

}  // namespace

YDChooseLayer::YDChooseLayer(int type) : TutorialOverlay(kBeforePanels), type_(type) {
  if (type == kChooseCompanion) {
    creatImage("pic/yindao/yd_chooselayer1.png", kWelcomeSeconds);
  } else if (type == kEnterRoom || type == kFriends) {
    creatShou();
  }
}

void YDChooseLayer::creatShou() {
  armed_ = true;
  if (type_ == kFriends) {
    add_hand(kFriendsHand);
    return;
  }
  if (type_ == kChooseCompanion) creatImage("pic/yindao/yd_chooselayer2.png", 0, kSecondHintTag);
  for (const Starter& starter : kStarters) {
    // While choosing, both starters get a hand. On the way into the room the owned one alone gets
    // it, and a companion who is no starter gets none.
    if (type_ == kChooseCompanion || starter.id == activated_companion()) add_hand(starter.hand);
  }
}

YDChooseLayer::Verdict YDChooseLayer::judge(const Touch& touch) {
  if (!armed_) {
    // The tap that dismisses the welcome is used up here, so it cannot also choose a starter
    // beneath it.
    if (dismiss_hint()) creatShou();
  } else if (type_ == kFriends) {
    if (!kFriendsButton.contains(touch)) return Verdict::kClaim;
    // The step is recorded as over before the friends open, so whatever answers the notification
    // already sees it done.
    tutorial::write({{tutorial::kFriendsStepOver, true}});
    post(tutorial::kOpenFriends);
  } else if (const int companion = activated_companion()) {
    return lead_into_room(companion, touch);
  } else {
    offer_starters(touch);
  }
  return Verdict::kClaim;
}

YDChooseLayer::Verdict YDChooseLayer::lead_into_room(int companion, const Touch& touch) {
  const auto starter = std::ranges::find(kStarters, companion, &Starter::id);
  // A companion outside the table has no area or tip, so the touch is claimed without an answer.
  if (starter == kStarters.end()) return Verdict::kClaim;
  // A hit goes through to the hub, which opens the room; a miss is kept and answered with the tip.
  if (starter->area.contains(touch)) return Verdict::kPass;
  creatTishi(starter->tip);
  return Verdict::kClaim;
}

void YDChooseLayer::offer_starters(const Touch& touch) {
  for (const Starter& starter : kStarters) {
    if (!starter.area.contains(touch)) continue;
    remove_hint();
    // The starter's details open through this notification, since judge claims the touch and the
    // hub never gets it.
    post(starter.open_details);
  }
}

}  // namespace heartroom
