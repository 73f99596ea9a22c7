/*
 * Sets up the shared list board for notes and opens them. A tap on a row only opens the note,
 * while the button of an unread row also sends the read request; changing tabs brings back the
 * mailbox.
 */
#include "social/mail/LYPaperLayer.h"

#include "core/notification_names.h"
#include "social/mail/LYEmailLayer.h"
#include "social/mail/LYPaperBox.h"

namespace heartroom {

LYPaperLayer::LYPaperLayer(MailOpener opener)
    : MailPopup(opener, {.unread_text = "您有%d封未讀紙條",
                         .own_tab_picture = "pic/email/e_zhitiao_selected.png",
                         .own_tab = kNotesTab,
                         .other_tab_button = "pic/email/yj",
                         .other_tab = kMailTab,
                         .other_list = MAIL_TYPE::kMail,
                         .row_button = "pic/email/ztk",
                         .unread_picture = "pic/email/e_notread.png",
                         .unread_button = "pic/email/zt_chakan",
                         .letter_closed = notification::kNoteClosed}) {}

std::string LYPaperLayer::row_text(const LYMailItem& note) const {
  return format("%s 發來一條紙條", note.getSender().c_str());
}

void LYPaperLayer::emailCallBack(const Ref<LYMailItem>& note) {
  // Marks the item that the data store's list holds as well, so the next init_kuang counts it as
  // read; until then the row keeps its unread picture.
  note->setRead(true);
  show_letter(LYPaperBox::create_with_paperBox(*note));
}

void LYPaperLayer::unread_button_tapped(const Ref<LYMailItem>& note) {
  lqCallBack(*note);
  emailCallBack(note);
}

Ref<Node> LYPaperLayer::make_twin(MailOpener opener) const {
  return LYEmailLayer::create_with_type(opener);
}

}  // namespace heartroom
