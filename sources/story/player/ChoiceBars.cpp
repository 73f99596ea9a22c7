/*
 * Shows up to two answers as bars that slide in from the left, and reports the tapped one in two
 * steps. The constructor gives each bar the position its answer leads to; a tap runs choose(),
 * which calls tapped at once and chosen only after the effect, since the story scene removes these
 * bars on chosen.
 */
#include "story/player/ChoiceBars.h"

#include "entry/layout.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

struct Row {
  const char* picture;
  Spot place;
  float slide_seconds;
};

constexpr Row kRows[] = {
    {"pic/qingjing/storyscene/qj_rwtiao1.png", {0, 0.53}, 0.5f},
    {"pic/qingjing/storyscene/qj_rwtiao2.png", {0, 0.44}, 0.6f},
};

constexpr float kStartX = -900;
// Bytes, not characters: in UTF-8 a common Chinese character takes three, so 25 of them (75 bytes)
// still get size 34 and 26 get size 28.
constexpr std::size_t kLongTextBytes = 76;

constexpr float kFadeSeconds = 0.4f;
constexpr float kEffectDelay = 0.2f;
constexpr int kEffectFrames = 3;
constexpr float kEffectFrameSeconds = 0.2f;

}  // namespace

Ref<MenuItem> ChoiceBars::make_bar(std::size_t row, const std::string& text) {
  auto bar = MenuItem::create(kRows[row].picture, "");
  bar->add(ui_label(text, text.size() < kLongTextBytes ? 34 : 28),
           {.at = bar->size().centre(), .z = 1});
  bar->set_cascades(true);
  return bar;
}

ChoiceBars::ChoiceBars(const std::vector<StoryChoice>& choices, Listener listener)
    : listener_(std::move(listener)), menu_(add(Menu::at_origin())) {
  load_sheet("pic/qingjing/qj_button_texiao.plist");
  for (std::size_t row = 0; row < choices.size() && row < std::size(kRows); ++row) {
    const Point place = kRows[row].place;
    auto* bar = menu_->add(make_bar(row, choices[row].dialog), {.at = {kStartX, place.y}});
    bar->set_handler([this, target = choices[row].next](MenuItem& item) { choose(item, target); });
    bar->run(move_to(kRows[row].slide_seconds, place));
  }
}

void ChoiceBars::choose(MenuItem& bar, int target) {
  // Locks all the bars first, so that a second tap can't pick another answer while the effect
  // plays.
  menu_->set_enabled(false);
  listener_.tapped();
  for (const Ref<Node>& other : menu_->children()) {
    if (other.get() != &bar) other->run(fade_out(kFadeSeconds));
  }
  after(kEffectDelay, [this, y = bar.position().y] { play_effect({centre().x, y}); });
  // 0.2 + 3 * 0.2 = 0.8 seconds after the tap, when the three frames have run.
  after(kEffectDelay + kEffectFrames * kEffectFrameSeconds,
        [this, target] { listener_.chosen(target); });
}

void ChoiceBars::play_effect(Point where) {
  add(Sprite::create(), {.at = where, .z = -1})
      ->run(animate(TKAppUtils::animationWithFrame("qj_button_texiao%d.png", kEffectFrames, 1,
                                                   kEffectFrameSeconds)));
}

}  // namespace heartroom
