#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// Adds the strips along the top and the bottom of a full screen, and its bottom corners.
void add_screen_edges(Node& screen, int strip_depth, int corner_depth);
/// Adds only the two strips.
void add_edge_strips(Node& screen, int depth);

/// Where a full screen has its back button: on the doily of the bottom strip.
inline Point back_button_place() { return {91, window_size().height * 0.0375}; }

}  // namespace heartroom
