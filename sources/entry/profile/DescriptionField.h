#pragma once

#include "core/model/Profile.h"
#include "widgets/text/LYJYTextField.h"

namespace heartroom {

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
