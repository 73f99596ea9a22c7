#pragma once

#include "utils/prelude.h"

// The pieces that message boxes, and many popups, are put together from.

namespace heartroom {

inline constexpr const char* kMessageBoxPicture = "pic/common/gw_box_message.png";
/// A new box ignores taps for this long, so that the tap which opened it cannot also answer it.
inline constexpr float kBoxGraceSeconds = 0.1f;

/// A button whose pictures are `stem` + "_normal.png" and `stem` + "_selected.png".
/// The selected picture also serves as the disabled one.
Ref<MenuItem> picture_button(const std::string& stem, MenuItem::Tapped tapped = {});
Ref<MenuItem> close_button(MenuItem::Tapped tapped);
Ref<MenuItem> back_button(MenuItem::Tapped tapped);

/// Plays frames 1 to `frame_count` of a loaded sheet, rests, and starts again, for ever.
/// It is anchored at its lower-left corner, to lie over a button of its size.
Ref<Sprite> make_glint(const char* frame_format, int frame_count);
/// Lays the glint of the confirming buttons over `button`.
void add_done_sparkle(Node& button);

/// The mascot's portrait, 1 or 2.
Ref<Sprite> mascot_portrait(int number);
/// The elastic bounce with which a small box pops in.
Action pop_in();

}  // namespace heartroom
