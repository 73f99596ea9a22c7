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
  /// The host hands over a picture of any size and shape, so it is cut and scaled to the frame.
  void show(const Frame& photo);

  Sprite* photo_;
};

}  // namespace heartroom
