/*
 * Plays the winner's card as a chain in which the end of each animation starts the next: the card,
 * four title words, the band, then the gains and the stars. A delay after the last step sets
 * may_leave_, and from then on a touch replaces the scene. The kind of home decides the band's
 * picture and where the touch leads.
 */
#include "games/base/LYGamesEndAnimate.h"

#include <array>

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "games/visit/PHaoYouLayer.h"
#include "room/level/LYLevelUp.h"
#include "widgets/TKFlashNumberLabel.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -138;
constexpr int kWordDepth = 1;
constexpr int kResultDepth = 2;
constexpr float kAdmiringSeconds = 2;

// Measured from the window's centre.
constexpr Point kCardPlace{0, 50};
// The experience plate uses this place too; its greater depth puts it over the band.
constexpr Point kBandPlace{0, -30};
constexpr Point kMoodPlace{0, -90};

struct TitleWord {
  const char* picture;
  Point place;
};

// In order of appearance, evenly spaced 160 apart about the centre.
constexpr std::array<TitleWord, 4> kTitle{{
    {"pic/common/games_s_word1.png", {-240, 100}},
    {"pic/common/games_s_word2.png", {-80, 100}},
    {"pic/common/games_s_word3.png", {80, 100}},
    {"pic/common/games_s_word4.png", {240, 100}},
}};

// Overshoots to 1.2 times the size, settles at 1 and then calls the next step.
Action swell(float out_seconds, float back_seconds, Handler<Node&> then) {
  return sequence(scale_to(out_seconds, 1.2f), scale_to(back_seconds, 1), call(std::move(then)));
}

}  // namespace

LYGamesEndAnimate::LYGamesEndAnimate(eGamebelong kind, GameGains result)
    : ModalLayer(kClear, kTouchPriority), kind_(kind), result_(result) {
  add(Sprite::create("pic/common/games_s_bg.png"), {.at = centre() + kCardPlace})
      ->run(swell(0.4f, 0.1f, [this] { show_title_word(0); }));
}

void LYGamesEndAnimate::show_title_word(std::size_t index) {
  // Indices 0 to 3 show a word, each one's end asking for the next; index 4 is past the last and
  // moves on to the band.
  if (index == kTitle.size()) return callBack5();
  const TitleWord& word = kTitle[index];
  add(Sprite::create(word.picture), {.at = centre() + word.place, .z = kWordDepth})
      ->run(swell(0.1f, 0.05f, [this, index] { show_title_word(index + 1); }));
}

void LYGamesEndAnimate::callBack5() {
  const bool at_home = kind_ == eGamebelong::kHome;
  if (!at_home) audio().stop_effects();
  add(Sprite::create(at_home ? "pic/common/games_s_bg2.png" : "pic/common/games_s_bg3.png"),
      {.at = centre() + kBandPlace, .z = kWordDepth})
      ->run(swell(0.4f, 0.1f, method(&LYGamesEndAnimate::callBack6)));
}

void LYGamesEndAnimate::callBack6() {
  // A friend's game passes empty gains, so it gets neither the plate nor the mood picture, nor the
  // level-up check inside show_gains.
  if (result_.exp > 0) show_gains();
  add(Sprite::create("pic/common/games_s_star.png"),
      {.at = centre() + kCardPlace, .z = kResultDepth});
  // The card takes 0.5 seconds, the words 4 * 0.15 = 0.6 and the band 0.5, so a touch can leave
  // about 3.6 seconds after the start.
  after(kAdmiringSeconds, &LYGamesEndAnimate::delayToExit);
}

void LYGamesEndAnimate::show_gains() {
  Sprite* plate = add(Sprite::create("pic/score/df_plate_exp.png"),
                      {.at = centre() + kBandPlace, .z = kResultDepth});
  // If the label cannot be created, the plate stays up without a number.
  if (const auto number =
          TKFlashNumberLabel::create_with_atlas("pic/base/ly_pingjia_coin.png", "0", 1, 1.f / 30)) {
    plate->add(number, {.at = {110, 20}, .anchor = kMiddle})->set_new_number(result_.exp);
  }
  add(Sprite::create("pic/common/games_mood_up.png"),
      {.at = centre() + kMoodPlace, .z = kResultDepth});
  if (player().is_level_up()) {
    add(LYLevelUp::for_level(player().getLevel()), {.z = LYLevelUp::kDepth});
  }
}

// Claims the touch even while leaving is not yet allowed, so that it does not fall through to the
// game below.
bool LYGamesEndAnimate::on_touch_began(const Touch&) {
  if (may_leave_) {
    director().replace(kind_ == eGamebelong::kHome ? screens().room_scene()
                                                   : PHaoYouLayer::current_visit_scene());
  }
  return true;
}

}  // namespace heartroom
