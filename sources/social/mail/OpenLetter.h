#pragma once

#include "social/SocialPopup.h"

namespace heartroom {

/// One mail or note that pops up over its list: a sheet with a text, a close button and one more.
class OpenLetter : public SocialPopup {
 protected:
  /// `closed` is the notification that wakes the list. `close_x` is a fraction of the sheet.
  OpenLetter(const std::string& sheet_picture, double close_x, const char* closed);

  Node& sheet() const { return *sheet_; }
  /// Centred on `x`, a fraction of the sheet.
  void add_text(const std::string& text, Colour colour, double x);
  /// Replaces the button under the text.
  void set_action(const Ref<MenuItem>& button);
  void return_to_list();

 private:
  const char* closed_;
  Node* sheet_ = nullptr;
  Menu* action_menu_ = nullptr;
};

}  // namespace heartroom
