#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/geometry.h"

namespace stage {

class Texture;

/// A picture, or a part of one. A missing picture gives an empty frame of size zero.
struct Frame {
  explicit operator bool() const { return static_cast<bool>(texture); }
  Size size() const { return area.size(); }
  /// A part of this frame, measured in pixels from its top left corner.
  Frame part(const Rect& part) const { return {texture, part.moved_by(area.origin()), name}; }

  Ref<Texture> texture;
  Rect area;
  /// The file's path, or the frame's name in its sheet.
  std::string name;
};

/// Frames to be played by the `animate` action.
struct Animation {
  Animation reversed() const;

  std::vector<Frame> frames;
  float seconds_per_frame = 0.1f;
  /// Whether the sprite gets back the picture that it had before.
  bool restores_picture = false;
};

enum class Blend { kNormal, kAdd };

}  // namespace stage
