#pragma once

#include "widgets/text/TappableTextField.h"

namespace heartroom {

/// Hears a text box take the keyboard and give it back.
class TextDelegate {
 public:
  virtual ~TextDelegate() = default;
  virtual void Attachaction() = 0;
  virtual void Detachaction() = 0;
};

/// A box of free text on several lines. It takes more while its text is shorter than its length.
class LYJYTextField : public TappableTextField {
 public:
  static Ref<LYJYTextField> textFieldWithPlaceHolder(std::string placeholder, std::string font,
                                                     float size, Size box);
  LYJYTextField(std::string placeholder, std::string font, float size, Size box);

  const std::string& getText() const { return text(); }
  void setText(std::string text) { set_text(std::move(text)); }
  /// In bytes.
  std::size_t getLength() const { return length_; }
  void setLength(std::size_t bytes) { length_ = bytes; }
  TextDelegate* getDelegate1() const { return delegate_.get(); }
  void setDelegate1(TextDelegate* delegate) { delegate_ = delegate; }

 private:
  Rect opening_area() const override { return window_bounds(); }
  bool on_insert(std::string_view chunk) override;
  void on_attached() override;
  void on_detached() override;

  Weak<TextDelegate> delegate_;
  std::size_t length_ = 100;
};

}  // namespace heartroom
