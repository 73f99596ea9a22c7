/*
 * Offers eight ideal types as boxes to tick and keeps the ticked ones in chosen_, as numbers from
 * 1 to 8. A box's tag is 1000 plus its number, which ties together the layout, the restoring of
 * stored choices and the tap handler. chosen_ is the authority and the dots follow it.
 */
#include "entry/profile/IdealTypeField.h"

#include <algorithm>

#include "entry/profile/profile_parts.h"

namespace heartroom {
namespace {

constexpr int kIdealTypes = 8;
constexpr int kIdealTypesPerRow = 4;
constexpr int kIdealTypeTags = 1000;

constexpr Point kHeading{126, 390};
constexpr Point kFirstBox{65, 345};
constexpr Point kFirstLabel{42, 345};
constexpr int kColumnWidth = 120;
constexpr int kRowHeight = 60;

}  // namespace

IdealTypeField::IdealTypeField(const Profile& stored) {
  add(ui_label("我的理想類型是", 30), {.at = kHeading});
  Menu* menu = add(Menu::at_origin(kProfileControlsPriority));
  for (int i = 0; i < kIdealTypes; ++i) {
    // Boxes fill rows of four from the top left. For i = 5 the column is 1 and the row 1, so the
    // step is (120, -60), the box stands at (185, 285) and its tag is 1006.
    const Point step{kColumnWidth * (i % kIdealTypesPerRow), -kRowHeight * (i / kIdealTypesPerRow)};
    menu->add(make<ChoiceDot>(method(&IdealTypeField::checkBoxCallback)),
              {.at = kFirstBox + step, .tag = kIdealTypeTags + i + 1});
    add(ui_label(profile_choice("ideal", i + 1), kProfileTextSize),
        {.at = kFirstLabel + step, .anchor = kMiddleLeft});
  }
  for (const int number : stored.hobbys) {
    // A number outside 1 to 8 has no box to tick, and a repeated one would be written back twice.
    if (number < 1 || number > kIdealTypes || hobby_exist(number)) continue;
    menu->child<ChoiceDot>(kIdealTypeTags + number)->set_chosen(true);
    chosen_.push_back(number);
  }
}

bool IdealTypeField::hobby_exist(int number) const {
  return std::ranges::count(chosen_, number) > 0;
}

void IdealTypeField::checkBoxCallback(MenuItem& box) {
  const int number = box.tag() - kIdealTypeTags;
  log_line("hobbyCount: %d, tag:%d", static_cast<int>(chosen_.size()), number);
  if (hobby_exist(number)) {
    log_line("remove tag:%d", number);
    std::erase(chosen_, number);
  } else {
    log_line("add tag:%d", number);
    chosen_.push_back(number);
  }
  // The dot is set from the updated list, so it cannot disagree with what write_to saves. The cast
  // holds because this handler is given to ChoiceDot items alone.
  static_cast<ChoiceDot&>(box).set_chosen(hobby_exist(number));
}

void IdealTypeField::write_to(ProfileForm& form) const {
  for (const int number : chosen_) log_line("hobby:%d", number);
  // The numbers go out in the order of choosing, stored ones first; with nothing ticked,
  // form.ideal_type is left as it was.
  if (!chosen_.empty()) form.ideal_type = chosen_;
}

}  // namespace heartroom
