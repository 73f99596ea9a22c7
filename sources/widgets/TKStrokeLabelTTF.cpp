#include "widgets/TKStrokeLabelTTF.h"

namespace heartroom {

Ref<TKStrokeLabelTTF> TKStrokeLabelTTF::create(std::string text, std::string font, float size,
                                               float stroke_size, Colour stroke_colour, Align align,
                                               VerticalAlign vertical_align) {
  return make<TKStrokeLabelTTF>(std::move(text), TextStyle{.font = std::move(font),
                                                           .size = size,
                                                           .align = align,
                                                           .vertical_align = vertical_align,
                                                           .outline = stroke_size,
                                                           .outline_colour = stroke_colour});
}

TKStrokeLabelTTF::TKStrokeLabelTTF(std::string text, TextStyle style)
    : label_(add(Label::create(std::move(text), std::move(style)))) {
  set_anchor(kMiddle);
  updateStroke();
}

void TKStrokeLabelTTF::setStrokeColor(Colour colour) {
  TextStyle style = label_->style();
  style.colour = label_->colour();
  style.outline_colour = colour;
  label_->set_style(std::move(style));
}

void TKStrokeLabelTTF::updateStroke() {
  const float rim = 2 * label_->style().outline;
  set_size({label_->width() + rim, label_->height() + rim});
  label_->set_position(size().centre());
}

}  // namespace heartroom
