#pragma once

#include <string>
#include <vector>

#include "platform/stage.h"

namespace heartroom {

using namespace stage;

inline constexpr const char* kUiFont = "fonts/DFLiHei-Lt-WIN-BF.ttf";
inline constexpr const char* kSystemFont = "Arial";

/// A plain label in the game's font.
inline Ref<Label> ui_label(std::string text, float size, Colour colour = kWhite) {
  return Label::create(std::move(text), {.font = kUiFont, .size = size, .colour = colour});
}

}  // namespace heartroom
