#include "platform/ui/TextField.h"

#include <algorithm>
#include <utility>

#include "platform/base/text.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"

namespace stage {
namespace {

constexpr Colour kCompositionPaper{255, 255, 255, 240};
/// A share of the font size, a little less than a line.
constexpr float kCompositionPaperHeight = 1.1f;
/// Half-width, since Chinese fonts give the ordinary bullet a whole em.
constexpr const char* kSecureDot = "･";

}  // namespace

Ref<TextField> TextField::create(std::string placeholder, TextStyle style) {
  return make<TextField>(std::move(placeholder), std::move(style));
}

TextField::TextField(std::string placeholder, TextStyle style) : Label("", std::move(style)) {
  set_placeholder(std::move(placeholder));
}

void TextField::set_placeholder(std::string placeholder) {
  placeholder_ = std::move(placeholder);
  lay_out();
}

void TextField::set_secure(bool secure) {
  secure_ = secure;
  lay_out();
}

bool TextField::is_attached() const { return input().text_field() == this; }

Point TextField::caret() const {
  if (composition_) return {composition_->position().x + composition_->width(), end_of_text().y};
  return {text().empty() ? 0 : end_of_text().x, end_of_text().y};
}

void TextField::attach() {
  if (is_attached() || !is_running()) return;
  // The keyboard is this field's before the other one hears of it, so that one cannot drop it.
  const Ref<TextField> previous = input().text_field();
  input().set_text_field(this);
  if (previous) previous->release_keyboard();
  if (is_attached()) on_attached();
}

void TextField::detach() {
  if (!is_attached()) return;
  const Ref<TextField> held = this;
  input().set_text_field(nullptr);
  release_keyboard();
  if (!input().text_field()) on_keyboard_will_hide();
}

void TextField::release_keyboard() {
  // As a phone's keyboard does when it goes away, it leaves what was being composed in the field.
  if (composition_) insert(std::exchange(composed_, {}));
  on_detached();
}

void TextField::insert(std::string_view chunk) {
  const Ref<TextField> held = this;
  set_composition("");
  if (chunk.empty() || on_insert(chunk)) return;
  const std::size_t line_feed = chunk.find('\n');
  set_text(text() + std::string(chunk.substr(0, line_feed)));
  if (line_feed != std::string_view::npos) detach();
}

void TextField::delete_backward() {
  if (text().empty()) return;
  const Ref<TextField> held = this;
  const std::size_t bytes = characters(text()).back().size();
  std::string shortened = text().substr(0, text().size() - bytes);
  if (!on_delete_backward(bytes)) set_text(std::move(shortened));
}

void TextField::set_composition(std::string unfinished_text) {
  if (unfinished_text.empty() || secure_) {
    composed_.clear();
    if (!composition_) return;
    std::exchange(composition_, nullptr)->remove_from_parent();
    set_room_after_text(0);
    lay_out();
  } else {
    if (composition_) composition_->remove_from_parent();
    composed_ = unfinished_text;
    const auto label =
        Label::create(std::move(unfinished_text), {style().font, style().size, kBlack});
    // The paper is about as tall as the letters, so that it stays inside a box that fits them.
    const Size paper{label->width(), style().size * kCompositionPaperHeight};
    composition_ = add(Layer::create(kCompositionPaper, paper));
    composition_->add(label, {.at = paper.centre()});
    set_room_after_text(paper.width);
    lay_out();
    const Point start = end_of_text();
    // A long phrase gives way to the left, so that its newest part stays in the window.
    const float rightmost = to_local({window_size().width, 0}).x - paper.width;
    composition_->set_position(
        {std::min(start.x, rightmost), start.y + (label->height() - paper.height) / 2});
  }
  on_composition_changed();
}

std::string TextField::shown_text() const {
  if (text().empty()) return composition_ ? "" : placeholder_;
  if (!secure_) return text();
  std::string dots;
  for (std::size_t left = characters(text()).size(); left > 0; --left) dots += kSecureDot;
  return dots;
}

void TextField::draw(Canvas& canvas) {
  if (text().empty()) {
    if (composition_) return;
    const Colour faint = placeholder_colour_;
    canvas.set_tint({faint.red, faint.green, faint.blue, canvas.tint().alpha});
  }
  Label::draw(canvas);
}

void TextField::on_exit() { detach(); }

}  // namespace stage
