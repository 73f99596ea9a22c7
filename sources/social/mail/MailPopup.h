#pragma once

#include "core/Screens.h"
#include "core/model/LYMailItem.h"
#include "entry/layout.h"
#include "social/SocialPopup.h"

namespace heartroom {

class Pager;

/// The board that the mail and the notes share: it pages through the data store's mail list, and
/// gives way to its twin when the other tab's list arrives.
///
/// The screen under it shows the failed requests.
class MailPopup : public SocialPopup {
 protected:
  /// The depth of an open mail or note.
  static constexpr int kLetterDepth = 50;
  static constexpr Spot kMailTab{-117, 0.746};
  static constexpr Spot kNotesTab{115, 0.746};

  /// What sets the two lists apart. Buttons are named by the stem of their pictures.
  struct Style {
    /// With "%d" for the count.
    const char* unread_text;
    const char* own_tab_picture;
    Spot own_tab;
    const char* other_tab_button;
    Spot other_tab;
    MAIL_TYPE other_list;
    const char* row_button;
    const char* unread_picture;
    const char* unread_button;
    /// The notification that an open letter posts when it goes away.
    const char* letter_closed;
  };

  MailPopup(MailOpener opener, const Style& style);

  /// Lays a letter over the list, which rests until it hears that the letter is gone.
  void show_letter(const Ref<Node>& letter);

  virtual std::string row_text(const LYMailItem& mail) const = 0;
  virtual void emailCallBack(const Ref<LYMailItem>& mail) = 0;
  virtual void unread_button_tapped(const Ref<LYMailItem>& mail) = 0;
  virtual Ref<Node> make_twin(MailOpener opener) const = 0;

 private:
  void on_enter() override;
  void init_UI_view();
  /// Brings the counters and the rows in line with the list.
  void init_kuang();
  void add_row(int position, const Ref<LYMailItem>& mail);
  void creat_tishi(double y, const Ref<LYMailItem>& mail);

  void request_other_list();
  void give_way_to_twin();
  void touched_outside() override;

  MailOpener opener_;
  Style style_;
  Label* unread_label_ = nullptr;
  Label* page_label_ = nullptr;
  Pager* pager_ = nullptr;
  Node* rows_ = nullptr;
};

/// Asks the server to mark a mail as read, which also hands over its attachment.
void lqCallBack(const LYMailItem& mail);
/// Asks the server to delete a mail.
void scCallBack(const LYMailItem& mail);

}  // namespace heartroom
