/*
 * Puts the visitor's marks on the companion, at once for an earlier prank or along with an effect
 * for a new one. Both ways go through add_mark, which sets a living mark fidgeting. Only kBB
 * counts as living, and this affects the depth of a mark and how it appears.
 */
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
  // Chance is drawn once for a mark and not for each round. The pause stands at both ends of the
  // loop, so a pause of 3 seconds leaves 6 between two movements.
  const Action pause = wait(static_cast<float>(random_int(1, wiggles ? 4 : 3)));
  const Animation frames = TKAppUtils::animationWithFrame(
      prank_of(PrankKind::kBB).effect.frames, wiggles ? 9 : 7, 6, wiggles ? 0.2f : 0.3f);
  return forever(sequence(pause, animate(frames), pause));
}

bool is_alive(PrankKind kind) { return kind == PrankKind::kBB; }

Sprite* add_mark(Node& parent, PrankKind kind, int spot, int z) {
  Sprite* mark = parent.add(PrankMarks::plain_mark(kind, spot), {.z = z});
  if (is_alive(kind)) mark->run(fidgeting());
  return mark;
}

}  // namespace

Sprite* add_own_mark(Node& home, PrankMarks& others, PrankKind kind, int spot) {
  return is_alive(kind) ? add_mark(home, kind, spot, kMarkDepth + 1)
                        : add_mark(others, kind, spot, 0);
}

void play_prank(Node& home, PrankKind kind, int spot) {
  const Prank& prank = prank_of(kind);
  if (prank.spot_log) log_line("%s%d", prank.spot_log, spot);
  Sprite* mark = add_mark(home, kind, spot, is_alive(kind) ? kMarkDepth + 1 : kMarkDepth);
  mark->set_opacity(0);
  // A living mark stays hidden for 0.3 seconds and then appears at once, while a still one fades
  // in over the full 0.6.
  mark->run(is_alive(kind) ? sequence(wait(kThrowSeconds), fade_in(0)) : fade_in(kPrankSeconds));

  const Prank::Effect& effect = prank.effect;
  // Spots count from 1 and the array from 0: spot 5 takes the last place, and a spot outside 1 to
  // 5 throws.
  Sprite* player = home.add(Sprite::create(), {.at = effect.places.at(spot - 1),
                                               .z = effect.z,
                                               .anchor = kBottomLeft,
                                               .rotation = mark->rotation()});
  // With the mark's rotation and mirroring, the effect lies the same way round as the mark it
  // leaves.
  player->set_flipped_x(mark->is_flipped_x());
  player->run(animate(TKAppUtils::animationWithFrame(effect.frames, effect.frame_count, 1,
                                                     effect.seconds_per_frame)));
}

}  // namespace heartroom
