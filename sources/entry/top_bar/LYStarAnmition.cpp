/*
 * Keeps eight stars falling and ten twinkling in the side margins of the window. Entering stores
 * the tail animation before adding stars, since each falling star looks it up by name. A star that
 * reaches the bottom removes itself and adds its successor, so the number stays the same until the
 * children are removed on exit.
 */
#include "entry/top_bar/LYStarAnmition.h"

#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr char kTailAnimation[] = "startail";
constexpr int kTailFrames = 8;
constexpr float kTailFrameSeconds = 0.1f;
constexpr float kTailScale = 1.5f;
constexpr int kKinds = 3;
constexpr int kTwinklingStars = 10;
constexpr int kStarOpacity = 110;
constexpr float kSideGap = 20;
constexpr int kMarginWidth = 70;
constexpr float kEndGap = 50;

/// The first falling stars; a negative `x` is measured from the right edge.
constexpr struct {
  int kind;
  float x;
} kFirstFalling[] = {{1, 20}, {3, 40}, {1, 60}, {3, 80}, {3, -20}, {2, -40}, {3, -60}, {2, -80}};

int random_below(int limit) { return static_cast<int>(random_unit() * static_cast<float>(limit)); }

}  // namespace

void LYStarAnmition::on_enter() {
  load_sheet("pic/base/star_animation.plist");
  Animation tail =
      TKAppUtils::animationWithFrame("star_anim_%d.png", kTailFrames, 1, kTailFrameSeconds);
  tail.restores_picture = true;
  keep_animation(kTailAnimation, std::move(tail));

  for (const auto& [kind, x] : kFirstFalling) add_falling_star(kind, x < 0 ? width() + x : x);
  // The kinds cycle, starting from 2: i = 1 gives 2, i = 2 gives 3 and i = 3 gives 1.
  for (int i = 1; i <= kTwinklingStars; ++i) add_twinkling_star(i % kKinds + 1);
}

void LYStarAnmition::on_exit() {
  // The stars go first, so that they no longer hold their pictures when the unused ones are
  // purged. It also keeps a second entry from doubling them.
  remove_children();
  purge_unused_pictures();
}

Sprite& LYStarAnmition::add_star(int kind, Point place) {
  const float scale = random_unit();
  // A draw below 0.4 becomes 0.5, so no star is smaller than 0.4 of its picture.
  auto* star = add(Sprite::from_sheet(format("star_%d.png", kind)),
                   {.at = place, .scale = scale >= 0.4f ? scale : 0.5f, .opacity = kStarOpacity});
  star->set_cascades(true);
  return *star;
}

void LYStarAnmition::add_falling_star(int kind, float x) {
  Sprite& star = add_star(kind, {x, height()});
  // The tail stands with its foot on the star's centre, so it trails upwards as the star falls.
  star.add(Sprite::from_sheet("star_anim_1.png"),
           {.at = star.size().centre(), .anchor = kBottomCentre, .scale = kTailScale})
      ->run(forever(repeat(animate(*kept_animation(kTailAnimation)), 2)));

  // From two to five seconds: a draw of 7 gives 7 % 4 + 2 = 5.
  const auto seconds = static_cast<float>(random_below(100) % 4 + 2);
  star.run(sequence(move_by(seconds, {0, -height()}), call([this](Node& fallen) {
                      fallen.remove_from_parent();
                      const int next_kind = random_below(10) % kKinds + 1;
                      add_falling_star(next_kind, place_in_margin(0.5f));
                    })));
}

void LYStarAnmition::add_twinkling_star(int kind) {
  const float x = place_in_margin(0.6f);
  Sprite& star = add_star(kind, {x, kEndGap + random_unit() * (height() - 2 * kEndGap)});
  // The two fades take 2 * seconds together, as long as the half turn, so both parts of the spawn
  // end at once and the loop has no pause.
  const float seconds = 0.5f + 2 * random_unit();
  star.run(
      forever(spawn(sequence(fade_in(seconds), fade_out(seconds)), rotate_by(2 * seconds, 180))));
}

float LYStarAnmition::place_in_margin(float left_chance) const {
  const bool left = random_unit() < left_chance;
  // A distance of 20 to 89. Draws of 70 to 99 wrap round to 0 to 29, which makes the outer part of
  // the margin likelier.
  const float from_edge = kSideGap + static_cast<float>(random_below(100) % kMarginWidth);
  return left ? from_edge : width() - from_edge;
}

}  // namespace heartroom
