#pragma once

#include "widgets/ModalLayer.h"

namespace heartroom {

class GWMessageBox;

/// The first code of each family of buttons. The codes that follow it show the same buttons and
/// let a delegate tell its questions apart: `constexpr GW_BUTTON_TYPE kAskToQuit{2002};`.
enum class GW_BUTTON_TYPE {
  kNotice = 1001,
  kQuestion = 2001,
  kAgreeOrDelete = 2101,
  kAcceptOrDelete = 2201,
  kAgreeRefuseOrDelete = 3101,
  kAcceptReturnOrDelete = 3201,
};

enum class GW_BUTTON_TAGS { kYes = 1, kMiddle = 2, kNo = 3, kClose = 4 };

enum class GW_AVATAR_TYPE { kNone = 0, kWaving = 1, kWinking = 2 };

inline constexpr int kMessageBoxDepth = 3000;

/// Hears which button of a message box was tapped, and closes the box.
class GWMessageBoxDelegate {
 public:
  virtual ~GWMessageBoxDelegate() = default;
  virtual void message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                               GW_BUTTON_TAGS tag) = 0;
};

/// How `GWMessageBox::show` sets up a box. Name the fields in this order.
struct MessageBoxOptions {
  GW_BUTTON_TYPE type = GW_BUTTON_TYPE::kNotice;
  GWMessageBoxDelegate* delegate = nullptr;
  /// In place of a delegate: called once the box has begun to close itself.
  Handler<GW_BUTTON_TAGS> answered;
  bool close = false;
  int z = kMessageBoxDepth;
};

/// The game's modal message box: a text over one to three buttons.
///
/// With a delegate it stays until the delegate closes it. Without one, or once the delegate is
/// gone, any button closes it.
class GWMessageBox : public ModalLayer {
 public:
  /// Shows a box in the middle of the running scene.
  static GWMessageBox* show(const std::string& text, const MessageBoxOptions& options = {});
  /// Shows a done-or-cancel box that closes itself, and calls `confirmed` for done.
  static GWMessageBox* ask(const std::string& text, Callback confirmed, int z = kMessageBoxDepth);
  /// A centred box for the caller to add.
  static Ref<GWMessageBox> create_with_message(const std::string& text,
                                               GWMessageBoxDelegate* delegate,
                                               GW_AVATAR_TYPE avatar, GW_BUTTON_TYPE type,
                                               bool close);

  GWMessageBox(const std::string& text, GWMessageBoxDelegate* delegate, GW_AVATAR_TYPE avatar,
               GW_BUTTON_TYPE type, bool close);

  /// Shrinks the box away and removes it. From now on its buttons are dead.
  void animation_out();
  bool is_closing() const { return closing_; }
  /// Removes the box at once.
  void clean_box();

  const std::string& getMessage() const { return label_->text(); }
  void setMessage(const std::string& text) { label_->set_text(text); }
  GW_AVATAR_TYPE getAvatar_type() const { return avatar_type_; }
  GW_BUTTON_TYPE getButton_type() const { return button_type_; }
  Label* getLbl_msg() const { return label_; }
  /// Null where the family has no such button.
  MenuItem* getItem_yes() const { return item(GW_BUTTON_TAGS::kYes); }
  MenuItem* getItem_middle() const { return item(GW_BUTTON_TAGS::kMiddle); }
  MenuItem* getItem_no() const { return item(GW_BUTTON_TAGS::kNo); }

 private:
  void on_enter() override;
  void load_content(const std::string& text, bool close);
  void add_close_button(Node& board);
  void add_family_buttons(Node& board);
  MenuItem* item(GW_BUTTON_TAGS tag) const;
  void change_menu_priority();
  void on_menuitem_click(MenuItem& item);
  void on_out();

  Weak<GWMessageBoxDelegate> delegate_;
  Handler<GW_BUTTON_TAGS> answered_;
  GW_AVATAR_TYPE avatar_type_;
  GW_BUTTON_TYPE button_type_;
  Label* label_ = nullptr;
  Menu* menu_ = nullptr;
  Menu* close_menu_ = nullptr;
  bool closing_ = false;
};

}  // namespace heartroom
