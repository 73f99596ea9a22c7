#include "widgets/text/CursorTextField.h"

namespace heartroom {
namespace {

constexpr float kCursorWidth = 4;
constexpr float kBlinkSeconds = 0.25f;

}  // namespace

CursorTextField::CursorTextField(std::string placeholder, std::string font, float size,
                                 int touch_priority, float keyboard_share)
    : TappableTextField(std::move(placeholder), {.font = std::move(font), .size = size},
                        touch_priority, keyboard_share) {
  initCursorSprite(size);
}

void CursorTextField::initCursorSprite(float height) {
  // Above what is being composed, at whose end it stands.
  cursor_ = add(Layer::create(kWhite, {kCursorWidth, height}), {.z = 1});
  cursor_->set_placed_by_anchor(true);
  cursor_->run(forever(sequence(fade_out(kBlinkSeconds), fade_in(kBlinkSeconds))));
  place_cursor();
}

void CursorTextField::closeIME() {
  setCursorVisble(false);
  detach();
}

void CursorTextField::save_text(std::string_view key) const {
  settings().set(key, typed_);
  settings().flush();
}

void CursorTextField::on_attached() {
  // In the colour of the text, so that it shows on light frames as well as dark ones.
  cursor_->set_colour(colour());
  setCursorVisble(true);
  place_cursor();
}

void CursorTextField::on_detached() { setCursorVisble(false); }

bool CursorTextField::on_insert(std::string_view chunk) {
  if (chunk.starts_with('\n')) return false;
  typed_ += accepted_part(chunk);
  show_typed();
  return true;
}

// The byte count is that of the text shown, which need not be the one typed.
bool CursorTextField::on_delete_backward(std::size_t) {
  if (!typed_.empty()) typed_.resize(typed_.size() - characters(typed_).back().size());
  show_typed();
  return true;
}

void CursorTextField::on_composition_changed() { place_cursor(); }

void CursorTextField::show_typed() {
  set_text(typed_);
  place_cursor();
}

void CursorTextField::place_cursor() { cursor_->set_position({caret().x, height() / 2 + 2}); }

}  // namespace heartroom
