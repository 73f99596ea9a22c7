/*
 * Takes a typed birthday and shows the age and star sign that follow from it. The date lives in
 * two places: as text in the field and, once accepted, in birthday_. Closing the keyboard triggers
 * ZLDetachaction, which parses the text and either updates birthday_ and both labels or empties
 * the field. write_to relies on that check having run, so call finish_typing first and go on only
 * if it returns true.
 */
#include "entry/profile/BirthdayField.h"

#include <ctime>

#include "entry/profile/profile_parts.h"
#include "widgets/GWMessageBox.h"

namespace heartroom {
namespace {

constexpr Point kRow{kProfileRowX, 550};
constexpr Point kFieldOnRow{230, 23};
constexpr Point kAgeName{85, 500};
constexpr Point kAge{180, 500};
constexpr Point kStarSignName{320, 500};
constexpr Point kStarSign{415, 500};

constexpr int kOldestShownAge = 85;
constexpr std::size_t kBirthdayDigits = 8;

int this_year() {
  const std::time_t now = wall_time();
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

}  // namespace

BirthdayField::BirthdayField(const Profile& stored) {
  add_text_field();
  add_name_tag(*this, "年齡", kAgeName);
  age_ = add_value_tag(*this, kAge);
  add_name_tag(*this, "星座", kStarSignName);
  star_sign_ = add_value_tag(*this, kStarSign);

  // An earlier year means no usable date: the field stays empty and birthday_ all zero, while the
  // stored age and star sign are still shown.
  if (stored.year >= Birthday::kEarliestYear) {
    birthday_ = {stored.year, stored.month, stored.day};
    // Only shown: a birthday is saved again once it has been typed again.
    field_->set_text(format("%04d%02d%02d", stored.year, stored.month, stored.day));
  }
  // A stored age of 85 is shown as it is, 86 as 0. An age worked out from a typed date has no such
  // cap.
  show(stored.age > kOldestShownAge ? 0 : stored.age, stored.constellation);
}

void BirthdayField::add_text_field() {
  Sprite* row = add(Sprite::create(kProfileRow), {.at = kRow});
  name_row(*row, "生日");
  field_ = row->add(
      LYZLCursorTextField::textFieldWithPlaceHolder("如:19910101", kUiFont, kProfileTextSize),
      {.at = kFieldOnRow});
  field_->set_colour(kYellow);
  field_->set_placeholder_colour(kPlaceholderGrey);
  field_->setLength(kBirthdayDigits);
  field_->setOnlyNumber(true);
  field_->setRect({window_size().at(0.5, 0.78) + Point{-170, -270}, Size{330, 40}});
  field_->setTextDelegate(this);
}

void BirthdayField::show(int age, int star_sign) {
  age_->set_text(format("%d", age));
  star_sign_->set_text(profile_choice("constellation", star_sign));
}

void BirthdayField::ZLDetachaction() {
  // The keyboard also closes when the form does, and then nothing is to be checked.
  if (!is_running() || field_->getText().empty()) return;
  if (const auto typed = Birthday::parse(field_->getText(), this_year())) {
    birthday_ = *typed;
    // Someone born in 1991 is shown as 34 in 2024, since the count starts at 1.
    show(birthday_.age_in(this_year()), birthday_.star_sign());
    return;
  }
  // The typed text and the displayed text are set separately, so both have to be cleared.
  field_->setText("");
  field_->set_text("");
  GWMessageBox::show("生日輸入有誤,請重新輸入!");
}

bool BirthdayField::finish_typing() {
  // A copy is needed because closing the keyboard may empty the field, and that change is how a
  // rejection is recognised. A field that was empty from the start compares equal and passes.
  const std::string typed = field_->getText();
  field_->closeIME();
  return field_->getText() == typed;
}

void BirthdayField::write_to(ProfileForm& form) const {
  // The text is empty unless a date has been typed, so a stored birthday that is merely displayed
  // leaves form.birthday untouched.
  if (!field_->getText().empty()) {
    form.birthday = format("%d-%02d-%02d", birthday_.year, birthday_.month, birthday_.day);
  }
  // The label holds the only copy of the age kept here, hence the conversion back from text.
  if (is_filled(*age_)) form.age = to_int(age_->text());
  if (is_filled(*star_sign_)) form.constellation = birthday_.star_sign();
}

}  // namespace heartroom
