#pragma once

#include "core/model/Profile.h"
#include "entry/profile/Birthday.h"
#include "widgets/text/form_fields.h"

namespace heartroom {

/// The birthday, and the age and the star sign that follow from it.
class BirthdayField : public Node, public ZLTextDelegate {
 public:
  explicit BirthdayField(const Profile& stored);

  /// Closes the keyboard, which checks what was typed. Returns false if that was rejected.
  bool finish_typing();
  void write_to(ProfileForm& form) const;

  void ZLAttachaction() override {}
  void ZLDetachaction() override;

 private:
  void add_text_field();
  void show(int age, int star_sign);

  LYZLCursorTextField* field_ = nullptr;
  Label* age_ = nullptr;
  Label* star_sign_ = nullptr;
  Birthday birthday_;
};

}  // namespace heartroom
