/*
 * Lays out an account form from a list of fields and passes its two buttons' taps to the owner.
 * The order of the list gives the fields their roles: the first is the account, the second the
 * password, the last the repeated password. The view checks no input itself; the owner reads the
 * texts and judges them.
 */
#include "entry/login/CredentialsView.h"

#include "entry/captioned_button.h"
#include "entry/layout.h"
#include "widgets/text/TKDrawTextField.h"

namespace heartroom {
namespace {

constexpr Spot kTitle{0, 0.85};
constexpr float kTextSize = 30;
constexpr float kCaptionSize = 24;
constexpr float kCaptionRise = 40;
constexpr float kBoxScale = 0.6f;
constexpr Size kBoxPadding{40, 10};

// From the window's centre.
constexpr Point kSubmitButton{0, 40};
constexpr Point kOtherViewButton{170, 40};
constexpr float kOtherViewScale = 0.64f;

}  // namespace

CredentialsView::CredentialsView(const char* title_picture, std::span<const Field> fields,
                                 Choice submit, Choice other_view) {
  add(Sprite::create(title_picture), {.at = kTitle});
  for (const Field& field : fields) add_field(field);
  add_buttons(submit, other_view);
}

void CredentialsView::add_field(const Field& field) {
  const Point place = centre() + Point{0, field.y};
  // The bounds are taken after scaling, so the text area fits the box as shown: a picture 600 by
  // 100 shrinks to 360 by 60 and leaves 320 by 50 for typing.
  const Rect box =
      add(Sprite::create("pic/login/l_inputbox.png"), {.at = place, .scale = kBoxScale})->bounds();
  add(ui_label(field.caption, kCaptionSize), {.at = place + Point{field.caption_x, kCaptionRise}});

  // Nothing has been added yet when the account field is made, so it alone stays unmasked.
  const bool is_password = !fields_.empty();
  const char* placeholder = is_password ? "請輸入密碼(6 - 18位元)" : "請輸入帳號(6 - 18位)";
  const Size area{box.width - kBoxPadding.width, box.height - kBoxPadding.height};
  fields_.push_back(add(TKDrawTextField::createWithPlaceHolder(placeholder, area, Align::kLeft,
                                                               kUiFont, kTextSize, is_password),
                        {.at = place}));
}

void CredentialsView::add_buttons(const Choice& submit, const Choice& other_view) {
  Menu* menu = add(Menu::create());
  menu->add(captioned_button(kTakeButton, submit.caption, kTextSize, submit.chosen),
            {.at = kSubmitButton});
  menu->add(
      captioned_button("pic/login/l_register", other_view.caption, kTextSize, other_view.chosen),
      {.at = kOtherViewButton, .scale = kOtherViewScale});
}

// Needs a form with at least two fields.
Credentials CredentialsView::credentials() const {
  return {fields_[0]->getString(), fields_[1]->getString()};
}

// In a form of two fields this is the password itself; it is a repetition only where a third field
// exists.
const std::string& CredentialsView::repeated_password() const {
  return fields_.back()->getString();
}

void CredentialsView::fill(const Credentials& credentials) {
  fields_[0]->setString(credentials.account);
  fields_[1]->setString(credentials.password);
}

// Detaches every field, so the caller need not know which one has the keyboard.
void CredentialsView::close_keyboard() {
  for (TKDrawTextField* field : fields_) field->field().detach();
}

}  // namespace heartroom
