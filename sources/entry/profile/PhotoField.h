#pragma once

#include "utils/prelude.h"

namespace heartroom {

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

}  // namespace heartroom
