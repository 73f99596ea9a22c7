/*
 * Swaps two stacked pictures while a finger is down and reports press, move and release to a
 * listener it does not own. `create` applies the setup, and the touch size set there decides both
 * the scale of the pictures and the area that takes touches.
 */
#include "widgets/NQButton.h"

#include <cmath>

#include "widgets/UIConfig.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -1;
constexpr float kSideMargin = 15;

}  // namespace

Ref<NQButton> NQButton::create(const Setup& setup) {
  const auto normal = Sprite::create(setup.normal);
  auto button = make<NQButton>(
      Sprite::create(setup.selected.empty() ? setup.normal : setup.selected), normal);
  const Size size = setup.size == Size{} ? normal->size() : setup.size;
  button->setButtonName(setup.name);
  button->setButtonListener(setup.listener);
  button->setButtonObjectSize(size.width, size.height);
  return button;
}

NQButton::NQButton(const Ref<Sprite>& selected, const Ref<Sprite>& normal)
    : normal_(add(normal)), selected_(add(selected, {.visible = false})) {
  listen_for_touches(kTouchPriority, Touches::kSwallow);
}

void NQButton::setButtonObjectSize(float width, float height, bool keep_aspect) {
  touch_size_ = UIConfig::fit({width, height}, keep_aspect);
  // Without a picture there is no size to divide by, so only the touch size is kept.
  if (!normal_->frame()) return;
  // Both scales come from the normal picture: a width of 200 over a picture 100 wide scales both
  // by 2.
  for (Sprite* look : {normal_, selected_}) look->set_scale(getButtonScaleX(), getButtonScaleY());
}

// A size of 100 by 40 takes touches less than 65 to either side of the middle and less than 20
// above or below it. With a height of 0 nothing is hit.
bool NQButton::is_hit(Point in_window) const {
  const Point offset = in_window - parent()->to_window(position());
  return std::abs(offset.x) < touch_size_.width / 2 + kSideMargin &&
         std::abs(offset.y) < touch_size_.height / 2;
}

bool NQButton::on_touch_began(const Touch& touch) {
  // Refusing the touch leaves it to whatever lies behind the button. This includes a button whose
  // listener is gone.
  if (!takes_touches_ || !is_shown() || !is_hit(touch.location) || !listener_) return false;
  show_pressed(true);
  report(touch, NQButtonEvent::kPressed);
  return true;
}

void NQButton::on_touch_moved(const Touch& touch) {
  if (takes_touches_) report(touch, NQButtonEvent::kMoved);
}

void NQButton::on_touch_ended(const Touch& touch) {
  if (!takes_touches_) return;
  // The normal look is back before the listener runs, and the button is not used after that call.
  show_pressed(false);
  report(touch, NQButtonEvent::kReleased);
}

void NQButton::on_exit() { purge_unused_pictures(); }

void NQButton::show_pressed(bool pressed) {
  selected_->set_visible(pressed);
  normal_->set_visible(!pressed);
}

void NQButton::report(const Touch& touch, NQButtonEvent event) {
  // Checked for each event, since the listener may go away between press and release.
  if (listener_) listener_->handleButtonEvent(touch, event, this);
}

}  // namespace heartroom
