/*
 * Sets where two name fields open the keyboard and what they accept. Both leave the length limits
 * to name_part, but the nickname field first refuses chunks whose non-ASCII bytes do not come in
 * threes. It also saves its text under "NAME" when it detaches, while the companion field saves
 * nothing here.
 */
#include "widgets/text/name_fields.h"

#include "widgets/text/typing_rules.h"

namespace heartroom {
namespace {

constexpr int kNicknamePriority = 0;
constexpr int kCompanionNamePriority = -288;
constexpr float kKeyboardShare = 0.3f;

}  // namespace

Ref<LYCursorTextField> LYCursorTextField::textFieldWithPlaceHolder(std::string placeholder,
                                                                   std::string font, float size) {
  return make<LYCursorTextField>(std::move(placeholder), std::move(font), size);
}

LYCursorTextField::LYCursorTextField(std::string placeholder, std::string font, float size)
    : CursorTextField(std::move(placeholder), std::move(font), size, kNicknamePriority,
                      kKeyboardShare) {}

Rect LYCursorTextField::opening_area() const {
  // Reaches from 270 left of the centre to 35 right of it. The vertical position follows the
  // window height: a height of 1000 gives 454.
  return {centre().x - 270, window_size().height * 0.454, 305, 100};
}

std::string_view LYCursorTextField::accepted_part(std::string_view chunk) const {
  // The test covers the new chunk alone, since the text before it went through the same check.
  return is_ascii_or_chinese(chunk) ? name_part(getText(), chunk) : "";
}

void LYCursorTextField::on_detached() {
  CursorTextField::on_detached();
  save_text("NAME");
}

Ref<LYMainTextField> LYMainTextField::textFieldWithPlaceHolder(std::string placeholder,
                                                               std::string font, float size) {
  return make<LYMainTextField>(std::move(placeholder), std::move(font), size);
}

LYMainTextField::LYMainTextField(std::string placeholder, std::string font, float size)
    : CursorTextField(std::move(placeholder), std::move(font), size, kCompanionNamePriority,
                      kKeyboardShare) {}

Rect LYMainTextField::opening_area() const { return {centre().x - 160, centre().y, 326, 70}; }

std::string_view LYMainTextField::accepted_part(std::string_view chunk) const {
  log_line("nameChar == %s", std::string(chunk).c_str());
  return name_part(getText(), chunk);
}

void LYMainTextField::on_keyboard_will_hide() { log_line("隐藏通知"); }

}  // namespace heartroom
