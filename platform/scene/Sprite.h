#pragma once

#include <string>

#include "platform/render/Frame.h"
#include "platform/scene/Node.h"

namespace stage {

/// A picture, anchored at its centre. Without one it is a container of size zero.
/// Neighbouring sprites of one texture are drawn in one batch, whatever their parent.
class Sprite : public Node {
 public:
  static Ref<Sprite> create();
  static Ref<Sprite> create(const std::string& path);
  static Ref<Sprite> create(Frame frame);
  /// A frame of a sheet that `load_sheet` has loaded.
  static Ref<Sprite> from_sheet(const std::string& frame_name);
  Sprite();

  const Frame& frame() const { return frame_; }
  /// The sprite takes the size of its new picture.
  void set_frame(Frame frame);
  void set_picture(const std::string& path);

  /// A flip mirrors the picture inside its box, and leaves the children alone.
  bool is_flipped_x() const { return flipped_x_; }
  void set_flipped_x(bool flipped) { flipped_x_ = flipped; }
  void set_flipped_y(bool flipped) { flipped_y_ = flipped; }
  void set_blend(Blend blend) { blend_ = blend; }

  /// The wobble that the `ripple` action drives.
  struct Ripple {
    int cells = 0;
    float phase = 0;
    float amplitude = 0;
  };
  void set_ripple(Ripple ripple) { ripple_ = ripple; }

 protected:
  void draw(Canvas& canvas) override;

 private:
  void draw_rippled(Canvas& canvas) const;

  Frame frame_;
  Ripple ripple_;
  Blend blend_ = Blend::kNormal;
  bool flipped_x_ = false;
  bool flipped_y_ = false;
};

}  // namespace stage
