/*
 * Lays out text as a row of equal cells, finding each one in the strip by the character's distance
 * from the first.
 */
#include "platform/ui/StripLabel.h"

#include "platform/render/Canvas.h"
#include "platform/render/pictures.h"

namespace stage {

Ref<StripLabel> StripLabel::create(std::string text, const std::string& strip_picture, Size cell,
                                   char first_character) {
  return make<StripLabel>(std::move(text), strip_picture, cell, first_character);
}

StripLabel::StripLabel(std::string text, const std::string& strip_picture, Size cell,
                       char first_character)
    : strip_(picture(strip_picture)), cell_(cell), first_character_(first_character) {
  set_text(std::move(text));
}

void StripLabel::set_text(std::string text) {
  text_ = std::move(text);
  // The width counts bytes, as draw does, so a character of several bytes takes several cells.
  set_size({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void StripLabel::draw(Canvas& canvas) {
  Point corner;
  for (const char character : text_) {
    const Rect source{cell_.at(character - first_character_, 0), cell_};
    // With cells 10 wide from '0', '7' is read at 70, while '/' falls at -10 and is skipped.
    // Testing the centre still accepts a last cell that the strip cuts short by less than half.
    if (source.x >= 0 && source.centre().x < strip_.size().width) {
      canvas.draw(strip_.part(source), Rect{corner, cell_});
    }
    corner.x += cell_.width;
  }
}

}  // namespace stage
