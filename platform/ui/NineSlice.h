#pragma once

#include <string>

#include "platform/scene/Sprite.h"

namespace stage {

/// A sprite that stretches to the size it is given while its corners keep theirs.
class NineSlice : public Sprite {
 public:
  /// A size of zero keeps the picture's own.
  static Ref<NineSlice> create(const std::string& path, Size size = {});
  explicit NineSlice(const std::string& path, Size size = {});

  /// The width and height of the corners. They are a third of the picture unless set.
  void set_corners(Size corners) { corners_ = corners; }

 protected:
  void draw(Canvas& canvas) override;

 private:
  std::optional<Size> corners_;
};

}  // namespace stage
