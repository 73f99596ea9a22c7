#pragma once

#include "widgets/ModalLayer.h"

namespace heartroom {

/// Which question a box asks. All but `kBeginOnly` also offer "later".
enum class LY_BUTTON_TYPE {
  kBeginOnly = 1000,
  kRedoTask = 2000,
  kGoOut = 3000,
  kTaskHint = 4000,
  kBuyEnergy = 4010,
};

enum class LY_BUTTON_TAGS { kBegin = 1, kLate = 2 };

enum class LY_AVATAR_TYPE { kNone = 0, kWaving = 1, kWinking = 2 };

/// Hears the answer to the wide box, and removes it with `LYMessageBox::clean_box`.
class LYMessageBoxDelegate {
 public:
  virtual ~LYMessageBoxDelegate() = default;
  virtual void message_box_did_selected_button(LY_BUTTON_TYPE type, LY_BUTTON_TAGS tag) = 0;
};

/// The wide box in which the mascot asks whether to go ahead. There is one at a time.
///
/// Without a delegate, or once the delegate is gone, either button removes it.
class LYMessageBox : public ModalLayer {
 public:
  /// Shows the box in the middle of the running scene. It removes itself, and then calls `begun`
  /// for the begin button.
  static void ask(const std::string& text, LY_AVATAR_TYPE avatar, LY_BUTTON_TYPE type, int z,
                  Callback begun);
  /// The shared box, rebuilt, centred and off its old parent, for the caller to add.
  static Ref<LYMessageBox> create_with_message(const std::string& text,
                                               LYMessageBoxDelegate* delegate,
                                               LY_AVATAR_TYPE avatar, LY_BUTTON_TYPE type);
  /// Removes the shared box, if there is one.
  static void clean_box();
  /// The board with its text, portrait and hint sign but no buttons, for popups that look alike.
  static Ref<Sprite> make_board(const std::string& text, LY_AVATAR_TYPE avatar, bool hint_sign);

  LYMessageBox();

  const std::string& getMessage() const { return message_; }
  LY_AVATAR_TYPE getAvatar_type() const { return avatar_type_; }
  LY_BUTTON_TYPE getButton_type() const { return button_type_; }
  Menu* getMenu() const { return menu_; }

  bool on_touch_began(const Touch& touch) override;

 private:
  void on_enter() override;
  void load_content();
  MenuItem& add_button(const char* stem, LY_BUTTON_TAGS tag);
  void change_menu_priority();
  void on_menuitem_click(MenuItem& item);

  std::string message_;
  LY_AVATAR_TYPE avatar_type_ = LY_AVATAR_TYPE::kNone;
  LY_BUTTON_TYPE button_type_ = LY_BUTTON_TYPE::kBeginOnly;
  Menu* menu_ = nullptr;
  Weak<LYMessageBoxDelegate> delegate_;
  Callback begun_;
};

}  // namespace heartroom
