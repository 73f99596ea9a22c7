#pragma once

#include "core/model/PrankCounts.h"
#include "utils/prelude.h"

// The marks that a visitor leaves on a friend's companion, which the visitor cannot clean.
// Spots are numbered as `PrankMarks` numbers them.
namespace heartroom {

class PrankMarks;

/// The marks lie at this depth or just in front of it.
inline constexpr int kMarkDepth = 50;
/// How long a prank takes to leave its mark.
inline constexpr float kPrankSeconds = 0.6f;

/// Shows a mark that was left earlier. A still one lies among the other players' marks, over those
/// added before it and under those added after it; a living one lies in front of them all.
Sprite* add_own_mark(Node& home, PrankMarks& others, PrankKind kind, int spot);
/// Plays the prank's effect, which leaves the mark.
void play_prank(Node& home, PrankKind kind, int spot);

}  // namespace heartroom
