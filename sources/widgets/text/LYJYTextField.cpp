#include "widgets/text/LYJYTextField.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -268;
constexpr float kKeyboardShare = 0.4f;

}  // namespace

Ref<LYJYTextField> LYJYTextField::textFieldWithPlaceHolder(std::string placeholder,
                                                           std::string font, float size, Size box) {
  return make<LYJYTextField>(std::move(placeholder), std::move(font), size, box);
}

LYJYTextField::LYJYTextField(std::string placeholder, std::string font, float size, Size box)
    : TappableTextField(std::move(placeholder),
                        {.font = std::move(font), .size = size, .box = box, .align = Align::kLeft},
                        kTouchPriority, kKeyboardShare) {}

bool LYJYTextField::on_insert(std::string_view chunk) {
  if (text().size() < length_) set_text(text() + std::string(chunk));
  return true;
}

void LYJYTextField::on_attached() {
  if (delegate_) delegate_->Attachaction();
}

void LYJYTextField::on_detached() {
  if (delegate_) delegate_->Detachaction();
}

}  // namespace heartroom
