#pragma once

#include "platform/ui/TextField.h"
#include "utils/prelude.h"

namespace heartroom {

/// A field for an account or a password: letters and digits, with a drawn caret.
/// Its origin is the middle of its area.
class TKDrawTextField : public Node {
 public:
  /// The text always starts at the left, whatever the alignment.
  static Ref<TKDrawTextField> createWithPlaceHolder(std::string placeholder, Size area, Align align,
                                                    std::string font, float size, bool secure);
  TKDrawTextField(std::string placeholder, Size area, TextStyle style, bool secure);

  const std::string& getString() const { return field_->text(); }
  void setString(std::string text) { field_->set_text(std::move(text)); }
  TextField& field() const { return *field_; }

  bool on_touch_began(const Touch& touch) override;

 private:
  void on_exit() override;

  TextField* field_;
  Rect touch_area_;
};

}  // namespace heartroom
