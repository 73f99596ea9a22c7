#include "games/visit/own_marks.h"

#include "games/visit/prank_kinds.h"
#include "room/companion/PrankMarks.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr float kThrowSeconds = 0.3f;

/// A blink, or a blink and a wiggle, between two pauses.
Action fidgeting() {
  const bool wiggles = random_int(0, 1) == 1;
  const Action pause = wait(static_cast<float>(random_int(1, wiggles ? 4 : 3)));
  const Animation frames = TKAppUtils::animationWithFrame(
      prank_of(PrankKind::kBB).effect.frames, wiggles ? 9 : 7, 6, wiggles ? 0.2f : 0.3f);
  return forever(sequence(pause, animate(frames), pause));
}

}  // namespace

Sprite* add_own_mark(Node& home, PrankKind kind, int spot) {
  const bool alive = kind == PrankKind::kBB;
  Sprite* mark =
      home.add(PrankMarks::plain_mark(kind, spot), {.z = alive ? kMarkDepth + 1 : kMarkDepth});
  if (alive) mark->run(fidgeting());
  return mark;
}

void play_prank(Node& home, PrankKind kind, int spot) {
  Sprite* mark = add_own_mark(home, kind, spot);
  mark->set_opacity(0);
  mark->run(kind == PrankKind::kBB ? sequence(wait(kThrowSeconds), fade_in(0))
                                   : fade_in(kPrankSeconds));

  const Prank::Effect& effect = prank_of(kind).effect;
  Sprite* player = home.add(Sprite::create(), {.at = effect.places.at(spot - 1),
                                               .z = effect.z,
                                               .anchor = kBottomLeft,
                                               .rotation = mark->rotation()});
  player->set_flipped_x(mark->is_flipped_x());
  player->run(animate(TKAppUtils::animationWithFrame(effect.frames, effect.frame_count, 1,
                                                     effect.seconds_per_frame)));
}

}  // namespace heartroom
