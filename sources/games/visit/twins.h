#pragma once

#include "games/base/PGameBaseScene.h"
#include "games/bath/LYPaopaoLayer.h"
#include "games/eating/LYEattingLayer.h"
#include "games/housework/LYGameSweep.h"
#include "games/shake/LYOOXXLayer.h"
#include "games/sleep/LYSleepScene.h"

// The five mini-games as they are played at a friend's home.
namespace heartroom {

/// The sleep game, with the two ghost pictures the other way round and escapes in the log.
class LYHYSleepLayer : public PGameBaseScene<LYSleepScene> {
 public:
  LYHYSleepLayer()
      : PGameBaseScene(Ghosts{
            .flying = kHomeGhosts.caught, .caught = kHomeGhosts.flying, .logs_escapes = true}) {}
};

/// The housework game with a direct tilt control, with bombs that do not stun, and won by thirty
/// points whatever the time bar shows.
class LYHYZuoJiaWuLayer : public PGameBaseScene<LYGameSweep> {
 public:
  LYHYZuoJiaWuLayer()
      : PGameBaseScene(
            Rules{.handling = Carrier::Handling::kDirect, .win_needs_a_started_bar = false}) {}
};

/// The eating game with slower dishes.
class LYHYRiceLayer : public PGameBaseScene<LYEattingLayer> {
 public:
  LYHYRiceLayer()
      : PGameBaseScene(Pace{.fall_seconds = 2, .fall_easing = 6.8f, .bob_seconds = 0.5f}) {}
};

using LYHYPaopaoLayer = PGameBaseScene<LYPaopaoLayer>;
using LYHYOOXXLayer = PGameBaseScene<LYOOXXLayer>;

}  // namespace heartroom
