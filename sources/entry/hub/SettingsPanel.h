#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// The hub's fold-out panel with the sign-in calendar, the sound switch and the feedback form.
/// It is shown exactly while it is open.
class SettingsPanel : public Sprite {
 public:
  SettingsPanel(Callback sign_in, Callback feedback);

  /// The button that opens and closes the panel, already placed, for a menu at the hub's origin.
  const Ref<MenuToggle>& toggle() const { return toggle_; }
  bool is_open() const { return is_visible(); }
  void close();
  bool covers(const Touch& touch) const;

 private:
  void follow_toggle() { set_visible(toggle_->index() != 0); }

  Ref<MenuToggle> toggle_;
};

}  // namespace heartroom
