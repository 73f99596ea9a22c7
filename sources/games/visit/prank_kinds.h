#pragma once

#include <array>

#include "core/model/PrankCounts.h"
#include "entry/layout.h"

namespace heartroom {

/// How one kind of prank is offered, and what it looks like when it is played.
struct Prank {
  /// It waits `parked_x` beyond the right edge of the window, and flies in from there.
  struct Icon {
    const char* picture;
    float parked_x;
    float flight_height;
    float flight_seconds;
    /// Measured from the window's centre.
    Rect touch_area;
  };

  struct Effect {
    const char* frames;
    int frame_count;
    float seconds_per_frame;
    int z;
    /// The lower-left corner, for a mark on each of the five spots.
    std::array<Spot, 5> places;
  };

  const char* purchase_text;
  Icon icon;
  Effect effect;
  /// Leads the log line that names the spot of a new mark; the pies have none.
  const char* spot_log;
};

const Prank& prank_of(PrankKind kind);

}  // namespace heartroom
