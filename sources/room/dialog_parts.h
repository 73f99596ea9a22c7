#pragma once

#include "utils/prelude.h"

// The panels, marks and type that the room's dialogs share.
namespace heartroom {

inline constexpr const char* kLargePanel = "pic/ui_component/liveup/ui_plat_1.png";
inline constexpr const char* kSmallPanel = "pic/ui_component/liveup/ui_plat_2.png";
inline constexpr const char* kSelectBar = "pic/ui_component/liveup/ui_select_bar_normal.png";
inline constexpr const char* kRightMark = "pic/ui_component/liveup/ui_right.png";
inline constexpr const char* kWrongMark = "pic/ui_component/liveup/ui_wrong.png";
/// The hidden tick or cross on an answer.
inline constexpr int kAnswerMarkTag = 222;

/// The wide button that takes a reward, with `caption` in its middle.
inline Ref<MenuItem> take_button(const Ref<Label>& caption, MenuItem::Tapped tapped) {
  auto button =
      MenuItem::create("pic/ui_component/liveup/ui_btn_take_normal.png",
                       "pic/ui_component/liveup/ui_btn_take_selected.png", std::move(tapped));
  button->add(caption, {.at = button->size().centre()});
  return button;
}

/// A paragraph that starts at the left of its box and is centred in its height.
inline TextStyle paragraph_style(float size, Size box, Colour colour = kWhite) {
  return {.font = kUiFont,
          .size = size,
          .colour = colour,
          .box = box,
          .align = Align::kLeft,
          .vertical_align = VerticalAlign::kCentre};
}

/// The style with a white rim, without which red cannot be read on the dark panels.
inline TextStyle rimmed(TextStyle style) {
  style.outline = 2;
  style.outline_colour = kWhite;
  return style;
}

}  // namespace heartroom
