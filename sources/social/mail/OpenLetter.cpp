/*
 * Builds the sheet that a single mail or note is read on. Text and buttons are children of the
 * sheet and placed by fractions of its size, so they fit different pictures and grow with it as it
 * pops in. Subclasses add the text and the action button; closing tells the list to wake.
 */
#include "social/mail/OpenLetter.h"

#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -133;
constexpr int kButtonPriority = -138;
constexpr Colour kMagenta{255, 0, 255};

}  // namespace

OpenLetter::OpenLetter(const std::string& sheet_picture, double close_x, const char* closed)
    : SocialPopup(kClear, kTouchPriority), closed_(closed) {
  sheet_ = add(Sprite::create(sheet_picture), {.at = centre()});
  sheet_->run(pop_in());
  // Separate from the close button's menu, because set_action empties this one.
  action_menu_ = sheet_->add(Menu::at_origin(kButtonPriority));
  sheet_->add(Menu::at_origin(kButtonPriority), {.z = 1})
      ->add(close_button(method(&OpenLetter::return_to_list)),
            {.at = sheet_->size().at(close_x, 0.89)});
}

void OpenLetter::add_text(const std::string& text, Colour colour, double x) {
  sheet_->add(Label::create(text, {.font = kUiFont,
                                   .size = 30,
                                   .colour = colour,
                                   .box = {sheet_->width() * 0.7, sheet_->height() * 0.6},
                                   .align = Align::kLeft,
                                   .vertical_align = VerticalAlign::kCentre,
                                   .outline = 1.2f,
                                   .outline_colour = kMagenta}),
              {.at = sheet_->size().at(x, 0.6)});
}

void OpenLetter::set_action(const Ref<MenuItem>& button) {
  action_menu_->remove_children();
  action_menu_->add(button, {.at = sheet_->size().at(0.5, 0.2)});
}

void OpenLetter::return_to_list() {
  // Without this post the list underneath would go on ignoring touches.
  post(closed_);
  close();
}

}  // namespace heartroom
