#include "widgets/text/TappableTextField.h"

namespace heartroom {
namespace {

constexpr float kClosingAreaHeight = 800;

}  // namespace

TappableTextField::TappableTextField(std::string placeholder, TextStyle style, int touch_priority,
                                     float keyboard_share)
    : TextField(std::move(placeholder), std::move(style)),
      closing_area_(window_size().at(0, keyboard_share),
                    Size{window_size().width, kClosingAreaHeight}) {
  listen_for_touches(touch_priority, Touches::kPassOn);
}

bool TappableTextField::on_touch_began(const Touch&) { return true; }

void TappableTextField::on_touch_ended(const Touch& touch) {
  if (is_attached()) {
    if (closing_area_.contains(touch.location)) closeIME();
  } else if (is_shown() && opening_area().contains(touch.location)) {
    openIME();
  }
}

void TappableTextField::on_exit() {
  TextField::on_exit();
  purge_unused_pictures();
}

}  // namespace heartroom
