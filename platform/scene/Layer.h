#pragma once

#include "platform/scene/Node.h"

namespace stage {

/// A window-sized node that is placed by its lower-left corner and scales about its centre.
/// It draws nothing until it is given a fill.
class Layer : public Node {
 public:
  static Ref<Layer> create();
  static Ref<Layer> create(Colour fill);
  static Ref<Layer> create(Colour fill, Size size);
  Layer();

  /// Fills the box. The colour's alpha becomes the layer's opacity, so fades work on it.
  void set_fill(Colour fill);

 protected:
  void draw(Canvas& canvas) override;

 private:
  bool filled_ = false;
};

}  // namespace stage
