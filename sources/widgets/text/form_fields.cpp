/*
 * Limits what a form field takes from the keyboard and reports when it attaches and detaches. A
 * chunk first passes the digit test, if the field is number-only, and then goes to the subclass's
 * part_within, which decides how much of it fits. Detaching runs the base handler, saves the text
 * and only then tells the delegate, so a listener is called after the save.
 */
#include "widgets/text/form_fields.h"

#include <algorithm>

#include "widgets/text/typing_rules.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -268;
constexpr float kKeyboardShare = 0.4f;
// Both kinds of field save under this one key, so the field closed last overwrites what the other
// left.
constexpr const char* kLastEntryKey = "SouSuo";

}  // namespace

FormTextField::FormTextField(std::string placeholder, std::string font, float size)
    : CursorTextField(std::move(placeholder), std::move(font), size, kTouchPriority,
                      kKeyboardShare) {
  setCursorVisble(false);
}

void FormTextField::on_touch_ended(const Touch& touch) {
  log_line("width: %f, height: %f.", width(), height());
  CursorTextField::on_touch_ended(touch);
}

std::string_view FormTextField::accepted_part(std::string_view chunk) const {
  log_line("Width: %f", width());
  log_line("Text: %s", std::string(chunk).c_str());
  log_line("Length: %d", static_cast<int>(chunk.size()));
  if (only_number_ && !begins_with_digit(chunk)) return {};
  return part_within(length_, chunk);
}

void FormTextField::on_detached() {
  CursorTextField::on_detached();
  save_text(kLastEntryKey);
}

Ref<LYZLCursorTextField> LYZLCursorTextField::textFieldWithPlaceHolder(std::string placeholder,
                                                                       std::string font,
                                                                       float size) {
  return make<LYZLCursorTextField>(std::move(placeholder), std::move(font), size);
}

std::string_view LYZLCursorTextField::part_within(std::size_t length,
                                                  std::string_view chunk) const {
  // The set length can only tighten the shared limit: 8 stays 8, but 20 becomes 15. A length never
  // set is 0 and admits nothing.
  return fitting_part(getText(), chunk, std::min(length, kMostShortTextBytes));
}

void LYZLCursorTextField::on_attached() {
  log_line("启动输入");
  FormTextField::on_attached();
  if (delegate_) delegate_->ZLAttachaction();
}

void LYZLCursorTextField::on_detached() {
  log_line("关闭输入");
  FormTextField::on_detached();
  if (delegate_) delegate_->ZLDetachaction();
}

void LYZLCursorTextField::on_keyboard_will_hide() { log_line("隐藏通知"); }

Ref<LYHYCursorTextField> LYHYCursorTextField::textFieldWithPlaceHolder(std::string placeholder,
                                                                       std::string font,
                                                                       float size) {
  return make<LYHYCursorTextField>(std::move(placeholder), std::move(font), size);
}

std::string_view LYHYCursorTextField::part_within(std::size_t length,
                                                  std::string_view chunk) const {
  // Tests the text already there and never cuts the chunk, so a chunk is taken whole or not at
  // all.
  return getText().size() <= length ? chunk : "";
}

void LYHYCursorTextField::on_attached() {
  FormTextField::on_attached();
  if (delegate_) delegate_->HYAttachaction();
}

void LYHYCursorTextField::on_detached() {
  FormTextField::on_detached();
  if (delegate_) delegate_->HYDetachaction();
}

bool LYHYCursorTextField::on_delete_backward(std::size_t bytes) {
  const bool taken = FormTextField::on_delete_backward(bytes);
  // Emptying the text is saved at once, without waiting for the detach. The test follows the base
  // call so that it sees the text after the deletion.
  if (getText().empty()) save_text(kLastEntryKey);
  return taken;
}

}  // namespace heartroom
