/*
 * Declares the marriage section, whose two dots hold its whole state: there is no separate field
 * for the answer.
 */
#pragma once

#include "core/model/Profile.h"
#include "entry/profile/profile_parts.h"

namespace heartroom {

/// Married or unmarried.
class MarriageField : public Node {
 public:
  explicit MarriageField(const Profile& stored);

  void write_to(ProfileForm& form) const;

 private:
  void marriedCallback();
  void unmarriedCallback();

  ChoiceDot* married_;
  ChoiceDot* unmarried_;
};

}  // namespace heartroom
