#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <variant>

#include "platform/render/Bitmap.h"
#include "platform/render/Canvas.h"

namespace stage {

/// Pixels to draw with. They are made only when a back end first needs them, so a screen is built,
/// and can run without a display, knowing just their size.
class Texture : public Object {
 public:
  /// The bytes of a picture file.
  struct Encoded {
    std::string path;
    std::string bytes;
  };
  using Source = std::variant<Encoded, Bitmap, Canvas>;

  /// What a back end keeps for this texture.
  struct DeviceCopy {
    virtual ~DeviceCopy() = default;
  };

  /// A new texture, as a frame that covers all of it.
  static Frame whole(Size size, Source source, std::string name = "");
  /// A clear texture to paint on.
  static Frame painting(Size size);
  Texture(Size size, Source source) : size_(size), source_(std::move(source)) {}

  Size size() const { return size_; }
  std::size_t bytes_when_drawn() const;

  /// The draw list of a painting, which will be rasterised again.
  Canvas& repaint();

  Source& source() { return source_; }
  bool is_stale() const { return stale_; }
  DeviceCopy* device_copy() const { return device_copy_.get(); }
  void set_device_copy(std::unique_ptr<DeviceCopy> copy) { device_copy_ = std::move(copy); }
  /// Notes that the device's copy is up to date, and frees the pixels that it was made from.
  void mark_uploaded();

 private:
  Size size_;
  Source source_;
  std::unique_ptr<DeviceCopy> device_copy_;
  bool stale_ = true;
};

}  // namespace stage
