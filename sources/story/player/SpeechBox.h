#pragma once

#include <string>

#include "utils/prelude.h"

namespace heartroom {

/// How the player reads. At most one of the three buttons' modes is on.
enum class ReadingMode { kByTap, kFast, kAuto, kLog };

/// The text box of a story, with the speaker's name, the mode buttons and the back button.
/// It starts out of sight, below the window.
class SpeechBox : public Node {
 public:
  static TextStyle name_style();
  static TextStyle text_style();
  /// The back button in its corner, which the line log has as well.
  static void add_back_button(Menu& menu, Callback tapped);

  SpeechBox(const Handler<ReadingMode>& mode_tapped, Callback back_tapped);

  bool is_up() const { return up_; }
  void bring_in();
  void take_out();

  void show_line(const std::string& speaker, std::string text);
  void show_mode(ReadingMode mode);

 private:
  void add_buttons(const Handler<ReadingMode>& mode_tapped, Callback back_tapped);

  Node* tray_;
  Node* name_plate_;
  Label* name_;
  Label* text_;
  MenuToggle* fast_;
  MenuToggle* auto_;
  bool up_ = false;
};

}  // namespace heartroom
