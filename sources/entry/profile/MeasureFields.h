#pragma once

#include "core/model/Profile.h"
#include "utils/prelude.h"

namespace heartroom {

class LYDropDownList;

/// The drop-down lists for area, height and weight.
class MeasureFields : public Node {
 public:
  explicit MeasureFields(const Profile& stored);

  void write_to(ProfileForm& form) const;

 private:
  struct Row;
  LYDropDownList* add_row(const Row& row, int stored_choice);

  LYDropDownList* area_;
  LYDropDownList* height_;
  LYDropDownList* weight_;
};

}  // namespace heartroom
