#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// A label whose type is made smaller, if need be, until its box cuts nothing off.
inline Ref<Label> fitted_label(std::string text, TextStyle style) {
  constexpr float kSmallestSize = 16;
  auto label = Label::create(std::move(text), style);
  while (label->overflows() && style.size > kSmallestSize) {
    style.size -= 1;
    label->set_style(style);
  }
  return label;
}

}  // namespace heartroom
