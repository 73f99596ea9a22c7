/*
 * Shows the marriage row as two dots and keeps them exclusive by having each callback set both.
 * The stored value goes through the same callbacks as a tap, and write_to reads the answer back
 * from the dots.
 */
#include "entry/profile/MarriageField.h"

namespace heartroom {
namespace {

constexpr int kMarried = 1;
constexpr int kUnmarried = 2;

constexpr Point kRow{kProfileRowX, 440};
// On the row.
constexpr float kMarriedLabelX = 200;
constexpr float kUnmarriedLabelX = 320;
constexpr Point kDots{240, 23};
constexpr float kDotGap = 30;

}  // namespace

MarriageField::MarriageField(const Profile& stored) {
  Sprite* row = add(Sprite::create(kProfileRow), {.at = kRow});
  name_row(*row, "婚姻");
  row->add(ui_label(profile_choice("married", kMarried), kProfileTextSize),
           {.at = {kMarriedLabelX, row->height() / 2}});
  row->add(ui_label(profile_choice("married", kUnmarried), kProfileTextSize),
           {.at = {kUnmarriedLabelX, row->height() / 2}});

  Menu* menu = row->add(Menu::at_origin(kProfileControlsPriority), {.at = kDots});
  // Both dots must exist before a stored value is applied below, since either callback touches
  // both. A stored value other than 1 or 2 leaves neither chosen.
  married_ = menu->add(make<ChoiceDot>(method(&MarriageField::marriedCallback)));
  unmarried_ = menu->add(make<ChoiceDot>(method(&MarriageField::unmarriedCallback)));
  menu->align_in_row(kDotGap);
  if (stored.married == kMarried) marriedCallback();
  if (stored.married == kUnmarried) unmarriedCallback();
}

void MarriageField::marriedCallback() {
  log_line("married");
  married_->set_chosen(true);
  unmarried_->set_chosen(false);
}

void MarriageField::unmarriedCallback() {
  log_line("unmarried");
  married_->set_chosen(false);
  unmarried_->set_chosen(true);
}

void MarriageField::write_to(ProfileForm& form) const {
  if (married_->is_chosen()) form.marriage = kMarried;
  if (unmarried_->is_chosen()) form.marriage = kUnmarried;
}

}  // namespace heartroom
