/*
 * Builds three drop-down rows from one description each and turns their choices into form values.
 * The constructor's initialisers call add_row, which also restores the stored choice; write_to
 * later asks the same lists what they show.
 */
#include "entry/profile/MeasureFields.h"

#include "entry/profile/profile_parts.h"
#include "widgets/LYDropDownList.h"

namespace heartroom {
namespace {

constexpr Point kUnitPlace{340, 23};

}  // namespace

struct MeasureFields::Row {
  const char* name;
  const char* list;
  const char* unit;
  float top;
  /// An upper list opens over the lower ones.
  int depth;
};

// The rows are made in the order in which the members are declared. Depths fall from 6 to 4 down
// the board, so an open list covers the rows under it.
MeasureFields::MeasureFields(const Profile& stored)
    : area_(add_row({"地區", "city", "", 770, 6}, stored.area)),
      height_(add_row({"身高", "height", "CM", 700, 5}, stored.height)),
      weight_(add_row({"體重", "weight", "KG", 640, 4}, stored.weight)) {}

LYDropDownList* MeasureFields::add_row(const Row& row, int stored_choice) {
  LYDropDownList* list = add(make<LYDropDownList>(kProfileRow, profile_choices(row.list), true),
                             {.at = {kProfileRowX, row.top}, .z = row.depth, .anchor = kTopCentre});
  name_row(*list, row.name);
  list->add(ui_label(row.unit, kProfileTextSize, kYellow),
            {.at = kUnitPlace, .anchor = kMiddleRight});
  // A stored number outside the list, such as 0, yields an empty text, and the list is then left
  // as it was created.
  if (const std::string choice = profile_choice(row.list, stored_choice); !choice.empty()) {
    list->setContent(choice, stored_choice);
  }
  return list;
}

void MeasureFields::write_to(ProfileForm& form) const {
  // The area travels as text, unlike height and weight: choice 3 is written as "3".
  if (is_filled(*area_->getContent())) form.area = format("%d", area_->choice_number());
  if (is_filled(*height_->getContent())) form.height = height_->choice_number();
  if (is_filled(*weight_->getContent())) form.weight = weight_->choice_number();
}

}  // namespace heartroom
