#include "widgets/TKFlashNumberLabel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace heartroom {
namespace {

constexpr int kDigitCount = 10;

}  // namespace

Ref<TKFlashNumberLabel> TKFlashNumberLabel::create_with_atlas(const std::string& strip_picture,
                                                              const std::string& text, int step,
                                                              float interval) {
  const Frame strip = picture(strip_picture);
  if (!strip) return nullptr;
  const Size cell{strip.size().width / kDigitCount, strip.size().height};
  log_line("width = %f, height = %f", cell.width, cell.height);
  return make<TKFlashNumberLabel>(text, strip_picture, cell, step, interval);
}

TKFlashNumberLabel::TKFlashNumberLabel(const std::string& text, const std::string& strip_picture,
                                       Size cell, int step, float interval)
    : StripLabel(text, strip_picture, cell),
      current_(to_int(text)),
      target_(current_),
      step_(step),
      interval_(interval) {}

void TKFlashNumberLabel::set_new_number(int value) {
  if (is_scheduled(&TKFlashNumberLabel::tick)) finish_count();
  target_ = std::max(value, 0);
  if (target_ == current_) return;
  every(interval_, &TKFlashNumberLabel::tick);
  if (delegate_) delegate_->will_number_scroll();
}

void TKFlashNumberLabel::tick() {
  const std::int64_t left = std::int64_t{target_} - current_;
  const int stride = std::abs(step_);
  if (std::abs(left) <= stride) {
    finish_count();
  } else {
    show_value(left > 0 ? current_ + stride : current_ - stride);
  }
}

void TKFlashNumberLabel::finish_count() {
  cancel(&TKFlashNumberLabel::tick);
  show_value(target_);
  if (delegate_) delegate_->did_number_stoped();
}

void TKFlashNumberLabel::show_value(int value) {
  current_ = value;
  set_text(std::to_string(value));
}

}  // namespace heartroom
