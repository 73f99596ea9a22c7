#pragma once

#include "platform/ui/TextField.h"
#include "utils/prelude.h"

namespace heartroom {

inline constexpr Colour kPlaceholderGrey{210, 210, 210};

/// A text field that a tap on it opens, and that a tap above the keyboard closes.
/// It watches every touch and swallows none.
class TappableTextField : public TextField {
 public:
  void openIME() { attach(); }
  virtual void closeIME() { detach(); }

  bool on_touch_began(const Touch& touch) override;
  void on_touch_ended(const Touch& touch) override;

 protected:
  /// `keyboard_share` is the part of the window's height, from the bottom, where taps leave an
  /// open field open.
  TappableTextField(std::string placeholder, TextStyle style, int touch_priority,
                    float keyboard_share);

  /// In window coordinates.
  virtual Rect opening_area() const = 0;
  void on_exit() override;

 private:
  Rect closing_area_;
};

}  // namespace heartroom
