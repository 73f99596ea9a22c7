#pragma once

#include "widgets/box_parts.h"

namespace heartroom {

inline constexpr char kTakeButton[] = "pic/ui_component/liveup/ui_btn_take";

/// A `picture_button` with a white caption in its middle.
inline Ref<MenuItem> captioned_button(const std::string& stem, std::string caption, float size,
                                      MenuItem::Tapped tapped) {
  auto button = picture_button(stem, std::move(tapped));
  button->add(ui_label(std::move(caption), size), {.at = button->size().centre(), .z = 1});
  return button;
}

}  // namespace heartroom
