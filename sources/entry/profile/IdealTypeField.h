#pragma once

#include "core/model/Profile.h"
#include "utils/prelude.h"

namespace heartroom {

/// The eight ideal types, of which any number may be chosen.
class IdealTypeField : public Node {
 public:
  explicit IdealTypeField(const Profile& stored);

  void write_to(ProfileForm& form) const;

 private:
  void checkBoxCallback(MenuItem& box);
  bool hobby_exist(int number) const;

  /// In the order chosen.
  std::vector<int> chosen_;
};

}  // namespace heartroom
