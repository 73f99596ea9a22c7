/*
 * Runs the announcement ticker: texts wait in a queue, and the scheduled scroll shows that one is
 * on its way. When a text has left the box, showOtherNotice takes the next or stops the scrolling.
 */
#include "room/LYNotice.h"

#include "entry/layout.h"

namespace heartroom {
namespace {

constexpr Size kBox{576, 40};

}  // namespace

LYNotice::LYNotice() {
  const Point middle = Spot{0, 0.89};
  add(Sprite::create("pic/choose/c_gonggao.png"), {.at = middle, .z = -1});
  Node* box = add(Layer::create(kClear, kBox), {.at = middle - kBox.centre()});
  label_ = box->add(ui_label("", 30, kGrey), {.anchor = kBottomLeft});
}

void LYNotice::addNotice(const std::string& text) {
  if (text.empty()) return;
  waiting_.push_back(text);
  if (!is_scheduled(&LYNotice::scroll)) showOtherNotice();
}

void LYNotice::showOtherNotice() {
  if (waiting_.empty()) {
    label_->set_text("");
    cancel(&LYNotice::scroll);
    return;
  }
  label_->set_text(waiting_.front());
  waiting_.pop_front();
  place_label(kBox.width);
  every_frame(&LYNotice::scroll);
}

void LYNotice::scroll() {
  const float x = label_->position().x - 1;
  if (x < -label_->width()) return showOtherNotice();
  place_label(x);
}

void LYNotice::place_label(float x) {
  label_->set_x(x);
  // The clip is in the label's own coordinates, so it moves against the label: at x = 100 it
  // starts at -100.
  label_->set_clip(Rect({-x, 0}, kBox));
}

}  // namespace heartroom
