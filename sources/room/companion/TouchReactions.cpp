/*
 * Plays the companion's answer to a stroke. isMaoAction() shows the hand and strokes twice, then
 * theClues() looks up a line for the companion and the body area. If there is one, a speech bubble
 * grows out with a matching face, stays a while and fades, after which the bubble is removed.
 * bubble_ is set for that whole span, while speaking_ ends when the fade begins.
 */
#include "room/companion/TouchReactions.h"

#include <array>

#include "core/LYDataManager.h"
#include "entry/layout.h"
#include "room/companion/mood_looks.h"
#include "room/dialog_parts.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr int kBubbleDepth = 6;
constexpr int kHandDepth = 50;
constexpr Point kHandOffset{20, 20};
constexpr Colour kSpeechPurple{74, 11, 120};

struct BodyArea {
  FondleLocation location;
  Rect from_centre;
};

// The first match wins, so the order settles overlaps: the point (0, -22) lies in both the body
// and the hips and counts as body. Between legs and feet, from -380 to -370, there is a gap that
// belongs to no area.
constexpr std::array<BodyArea, 5> kBodyAreas{{
    {FondleLocation::kHead, {-55, 185, 100, 120}},
    {FondleLocation::kBody, {-130, -25, 230, 202}},
    {FondleLocation::kHips, {-48, -105, 128, 85}},
    {FondleLocation::kLegs, {-80, -370, 160, 260}},
    {FondleLocation::kFeet, {-80, -480, 160, 100}},
}};

}  // namespace

std::optional<FondleLocation> body_area_at(Point from_centre) {
  for (const BodyArea& area : kBodyAreas) {
    if (area.from_centre.contains(from_centre)) return area.location;
  }
  return std::nullopt;
}

float speech_size(std::size_t bytes) {
  constexpr std::size_t kBytesPerStep = 30;
  constexpr std::array<float, 4> kSizes{30, 27, 23, 20};
  constexpr float kSmallest = 18;
  if (bytes == 0 || bytes > kBytesPerStep * kSizes.size()) return kSmallest;
  // Subtracting 1 keeps a full step in its own size: 30 bytes give index 0 and size 30, 31 bytes
  // give index 1 and size 27. Lines over 120 bytes have already returned as the smallest.
  return kSizes[(bytes - 1) / kBytesPerStep];
}

Ref<Label> reaction_label(const std::string& words, Size bubble) {
  const Size box{bubble.width - 50, bubble.height - 37};
  return Label::create(words, paragraph_style(speech_size(words.size()), box, kSpeechPurple));
}

void TouchReactions::show_hand(Point finger) {
  remove_hand();
  load_sheet("pic/manLayer/m_mao.plist");
  hand_ =
      room_.add(Sprite::from_sheet("m_mao2.png"), {.at = finger + kHandOffset, .z = kHandDepth});
}

void TouchReactions::remove_hand() {
  if (hand_) hand_->remove_from_parent();
  hand_ = nullptr;
}

void TouchReactions::isMaoAction(FondleLocation area, Point finger) {
  show_hand(finger);
  const Action stroke = animate(TKAppUtils::animationWithFrame("m_mao%d.png", 5, 1, 0.05f));
  hand_->run(sequence(repeat(stroke, 2), call([this, area] { theClues(area); })));
}

void TouchReactions::theClues(FondleLocation area) {
  remove_hand();
  const auto line =
      LYFondleItem::get_instance().getFondInfo_withPet(store().get_current_manpet_id(), area);
  // Without a line for this area the hand just goes away and he stays silent.
  if (line) getFondleInfo(*line);
}

void TouchReactions::getFondleInfo(const SpeechLine& line) {
  // An earlier bubble must go first, because bubble_ can hold only one and the old one would stay
  // in the room with nothing left to remove it.
  removeClues();
  if (line.biaoqing != kNoFace) figure_.set_face(line.biaoqing);
  const auto item =
      MenuItem::create("pic/manLayer/m_clues.png", "", method(&TouchReactions::diaCallBack));
  // Lets the closing fade reach the words, which are a child of the item.
  item->set_cascades(true);
  item->add(reaction_label(line.word, item->size()),
            {.at = item->size().centre() + Point{10, 0}, .z = 7});
  bubble_ = room_.add(Menu::at_origin(), {.z = kBubbleDepth});
  bubble_->add(item, {.at = Spot{10, 0.7}, .scale = 0});
  cluesGoAction(*item);
}

void TouchReactions::cluesGoAction(Node& bubble) {
  // The fade starts after 0.5 + 0.5 + 0.1 + 0.1 + 2.5 = 3.7 seconds; the shorter move runs inside
  // the half second of growing.
  bubble.run(sequence(wait(0.5f), spawn(move_by(0.3f, {150, 40}), scale_to(0.5f, 1)),
                      scale_to(0.1f, 1.1f), scale_to(0.1f, 1), wait(2.5f),
                      call(method(&TouchReactions::cluesByAction))));
  speaking_ = true;
}

void TouchReactions::diaCallBack(MenuItem& bubble) {
  if (!speaking_) return;
  std::vector<Action> wobble;
  // The list must end at 1, or each tap would leave the bubble at another size.
  for (const float scale : {1.2f, 0.9f, 1.15f, 0.95f, 1.1f, 1.0f, 1.05f, 1.0f}) {
    wobble.push_back(scale_to(0.1f, scale));
  }
  bubble.run(sequence(wobble));
}

void TouchReactions::cluesByAction(Node& bubble) {
  // Cleared before the fade, so that a tap on the vanishing bubble starts no new wobble.
  speaking_ = false;
  figure_.set_face(mood_face(store().current_manpet()->getMood()));
  bubble.run(sequence(fade_out(0.4f), call(method(&TouchReactions::removeClues))));
}

void TouchReactions::removeClues() {
  if (bubble_) bubble_->remove_from_parent();
  bubble_ = nullptr;
}

}  // namespace heartroom
