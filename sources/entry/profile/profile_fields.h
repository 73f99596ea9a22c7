#pragma once

#include "core/model/Profile.h"
#include "entry/profile/Birthday.h"
#include "entry/profile/profile_parts.h"
#include "widgets/text/LYJYTextField.h"
#include "widgets/text/form_fields.h"

// The sections of the profile form. Each is added at the origin of the form's board, starts out
// with the stored profile, and writes to a save only what is filled in.
namespace heartroom {

class LYDropDownList;

/// The photo, which the host program takes or picks. It is only shown, never saved.
class PhotoField : public Node {
 public:
  PhotoField();

 private:
  void takePhoto();
  void choosePhoto();
  void ask_host(int mode);
  void look_for_photo();

  Sprite* photo_;
};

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

/// The personal description. While it is written, its plate rises above the keyboard.
class DescriptionField : public Node, public TextDelegate {
 public:
  DescriptionField(const Profile& stored, Size board);

  void finish_typing() { field_->closeIME(); }
  void write_to(ProfileForm& form) const;

  void Attachaction() override;
  void Detachaction() override;

 private:
  void slide_plate_to(Point place);

  Node* cover_;
  Node* plate_;
  LYJYTextField* field_;
};

}  // namespace heartroom
