#pragma once

#include "widgets/text/name_fields.h"

namespace heartroom {

/// The card on which a new player types a nickname.
class LYCreatName : public Layer {
 public:
  LYCreatName();

  LYCursorTextField& field() const { return *field_; }

 private:
  LYCursorTextField* field_;
};

}  // namespace heartroom
