#pragma once

#include "widgets/text/CursorTextField.h"

namespace heartroom {

/// A short field of a form. Its owner sets the area that opens it and its length in bytes.
class FormTextField : public CursorTextField {
 public:
  FormTextField(std::string placeholder, std::string font, float size);

  /// In window coordinates.
  Rect getRect() const { return rect_; }
  void setRect(Rect rect) { rect_ = rect; }
  bool getOnlyNumber() const { return only_number_; }
  void setOnlyNumber(bool only_number) { only_number_ = only_number; }
  void setLength(std::size_t bytes) { length_ = bytes; }

  void on_touch_ended(const Touch& touch) override;

 protected:
  /// The part of `chunk` that the length leaves room for.
  virtual std::string_view part_within(std::size_t length, std::string_view chunk) const = 0;
  void on_detached() override;

 private:
  Rect opening_area() const override { return rect_; }
  std::string_view accepted_part(std::string_view chunk) const override;

  Rect rect_;
  std::size_t length_ = 0;
  bool only_number_ = false;
};

/// Hears the birthday field take the keyboard and give it back.
class ZLTextDelegate {
 public:
  virtual ~ZLTextDelegate() = default;
  virtual void ZLAttachaction() = 0;
  virtual void ZLDetachaction() = 0;
};

/// The birthday field of the profile. Its text never grows beyond its length.
class LYZLCursorTextField : public FormTextField {
 public:
  using FormTextField::FormTextField;
  static Ref<LYZLCursorTextField> textFieldWithPlaceHolder(std::string placeholder,
                                                           std::string font, float size);

  ZLTextDelegate* getTextDelegate() const { return delegate_.get(); }
  void setTextDelegate(ZLTextDelegate* delegate) { delegate_ = delegate; }

 private:
  std::string_view part_within(std::size_t length, std::string_view chunk) const override;
  void on_attached() override;
  void on_detached() override;
  void on_keyboard_will_hide() override;

  Weak<ZLTextDelegate> delegate_;
};

/// Hears a search field take the keyboard and give it back.
class HYTextDelegate {
 public:
  virtual ~HYTextDelegate() = default;
  virtual void HYAttachaction() = 0;
  virtual void HYDetachaction() = 0;
};

/// A field of the player search. It takes more until its text is longer than its length, so a
/// length of 1 admits two digits.
class LYHYCursorTextField : public FormTextField {
 public:
  using FormTextField::FormTextField;
  static Ref<LYHYCursorTextField> textFieldWithPlaceHolder(std::string placeholder,
                                                           std::string font, float size);

  HYTextDelegate* getTextDelegate() const { return delegate_.get(); }
  void setTextDelegate(HYTextDelegate* delegate) { delegate_ = delegate; }

 private:
  std::string_view part_within(std::size_t length, std::string_view chunk) const override;
  void on_attached() override;
  void on_detached() override;
  bool on_delete_backward(std::size_t bytes) override;

  Weak<HYTextDelegate> delegate_;
};

}  // namespace heartroom
