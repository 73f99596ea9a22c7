/*
 * Runs a loop of timers and actions: choose a speaker, blink his portrait twice, show his line,
 * clear it all, pause, choose again. Each step starts the next, and the owned companions are read
 * anew on each round.
 */
#include "entry/hub/SpeechBubbles.h"

#include "core/LYDataManager.h"
#include "core/LYFondleItem.h"

namespace heartroom {
namespace {

constexpr int kBlinkTag = 209715;
constexpr int kBubbleTag = 615202;
constexpr float kFirstLineDelay = 3.0f;
constexpr float kBlinkFrameSeconds = 0.2f;
constexpr float kLineSeconds = 3.0f;
constexpr int kShortestPause = 2;
constexpr int kLongestPause = 4;
constexpr float kLargeDotScale = 0.9f;
// Counts bytes, not characters: ten Chinese characters of three UTF-8 bytes each still get the
// large type.
constexpr std::size_t kMostBytesInLargeType = 30;
// Both sides together, so a centred label keeps 20 free at the left and right and 15 above and
// below.
constexpr Size kTextPadding{40, 30};

}  // namespace

Ref<Label> SpeechBubbles::line_label(const std::string& words, Size bubble) {
  return Label::create(
      words, {.font = kUiFont,
              .size = words.size() <= kMostBytesInLargeType ? 24.0f : 20.0f,
              .box = {bubble.width - kTextPadding.width, bubble.height - kTextPadding.height},
              .align = Align::kLeft,
              .vertical_align = VerticalAlign::kCentre});
}

SpeechBubbles::SpeechBubbles() {
  load_sheet("pic/choose/faguang/c_zy_act.plist");
  after(kFirstLineDelay, &SpeechBubbles::initClues);
}

void SpeechBubbles::initClues() {
  const std::vector<int> owned = store().getManpets().owned_ids();
  // Also keeps the remainder below from dividing by zero.
  if (owned.empty()) return;
  if (const auto* speaker = place_of(owned[random_bits() % owned.size()])) initBlink(*speaker);
}

void SpeechBubbles::initBlink(const CompanionPlace& speaker) {
  const auto frame = [&](int number) {
    return sheet_frame(format("c_zy_%d_%d.png", speaker.id, number));
  };
  const Animation blink{{frame(1), frame(2)}, kBlinkFrameSeconds};
  // Two rounds of two frames at 0.2 seconds delay the line by 0.8 seconds. The call may hold a
  // reference to the speaker because he lies in the static table behind place_of().
  add(Sprite::create(frame(1)), {.at = speaker.portrait, .z = 1, .tag = kBlinkTag})
      ->run(sequence(repeat(animate(blink), 2), call([this, &speaker] { creatClues(speaker); })));
}

void SpeechBubbles::creatClues(const CompanionPlace& speaker) {
  // Set before the line is looked up, so that a companion with nothing to say still leads to the
  // next round.
  after(kLineSeconds, &SpeechBubbles::removeClues);
  const auto line = LYFondleItem::get_Main_Instance().getMainFondInfo_withPet(speaker.id);
  if (!line) return;

  Sprite* bubble = add(Sprite::create("pic/manLayer/m_clues1.png"),
                       {.at = speaker.bubble, .tag = kBubbleTag, .scale = 0});
  bubble->add(Sprite::create("pic/manLayer/m_clues2.png"),
              {.at = speaker.large_dot, .scale = kLargeDotScale});
  bubble->add(Sprite::create("pic/manLayer/m_clues3.png"), {.at = speaker.small_dot});
  bubble->add(line_label(line->word, bubble->size()), {.at = bubble->size().centre()});
  // At scale 0 the fade shows nothing and acts as a half-second wait; the bubble then grows, and
  // is full size for about 2.2 of the 3 seconds.
  bubble->run(sequence(fade_in(0.5f), scale_to(0.3f, 1)));
}

void SpeechBubbles::removeClues() {
  // Takes away the blink sprite too, which has stayed on the portrait since initBlink().
  remove_children();
  after(static_cast<float>(random_int(kShortestPause, kLongestPause)), &SpeechBubbles::initClues);
}

}  // namespace heartroom
