/*
 * Declares two single-purpose name fields on top of CursorTextField, which calls their overrides
 * for the opening area and for each typed chunk. Unlike the form fields, they have no length
 * setter, because their limits are fixed in the typing rules.
 */
#pragma once

#include "widgets/text/CursorTextField.h"

namespace heartroom {

/// The field for the player's nickname on the first run.
class LYCursorTextField : public CursorTextField {
 public:
  static Ref<LYCursorTextField> textFieldWithPlaceHolder(std::string placeholder, std::string font,
                                                         float size);
  LYCursorTextField(std::string placeholder, std::string font, float size);

 private:
  Rect opening_area() const override;
  std::string_view accepted_part(std::string_view chunk) const override;
  void on_detached() override;
};

/// The field for a companion's new name.
class LYMainTextField : public CursorTextField {
 public:
  static Ref<LYMainTextField> textFieldWithPlaceHolder(std::string placeholder, std::string font,
                                                       float size);
  LYMainTextField(std::string placeholder, std::string font, float size);

 private:
  Rect opening_area() const override;
  // Has no three-byte test, so a lone four-byte character, which the nickname field refuses, is
  // accepted here if it fits.
  std::string_view accepted_part(std::string_view chunk) const override;
  void on_keyboard_will_hide() override;
};

}  // namespace heartroom
