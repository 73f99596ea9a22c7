#pragma once

#include <optional>

#include "core/ScreenLayer.h"

namespace heartroom {

/// A popup that keeps every touch from the screen behind it, and that the Back key closes once
/// that is enabled.
class SocialPopup : public ScreenLayer {
 public:
  bool on_touch_began(const Touch& touch) override;

 protected:
  /// A touch outside `board`, which is measured from the popup's centre, closes the popup.
  SocialPopup(Colour veil, int touch_priority, std::optional<Rect> board = std::nullopt);

  virtual void touched_outside() { close(); }
  void close() { remove_from_parent(); }

 private:
  void keyBackClicked() override { close(); }

  std::optional<Rect> board_;
};

}  // namespace heartroom
