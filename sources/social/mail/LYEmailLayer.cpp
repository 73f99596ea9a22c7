/*
 * Gives the shared list board its mailbox face: the counter text, pictures and tabs it draws, what
 * a tap on a row opens, and the note list that takes over on a change of tab.
 */
#include "social/mail/LYEmailLayer.h"

#include "core/notification_names.h"
#include "social/mail/LYEmailBox.h"
#include "social/mail/LYPaperLayer.h"

namespace heartroom {

LYEmailLayer::LYEmailLayer(MailOpener opener)
    : MailPopup(opener, {.unread_text = "您有%d封未讀郵件",
                         .own_tab_picture = "pic/email/yj_selected.png",
                         .own_tab = kMailTab,
                         .other_tab_button = "pic/email/e_zhitiao",
                         .other_tab = kNotesTab,
                         .other_list = MAIL_TYPE::kNote,
                         .row_button = "pic/email/yjk",
                         .unread_picture = "pic/email/e_new.png",
                         .unread_button = "pic/email/e_lingqu",
                         .letter_closed = notification::kMailBoxClosed}) {}

void LYEmailLayer::emailCallBack(const Ref<LYMailItem>& mail) {
  // A mail of kind kNone has no box to show, so the tap ends here and the list keeps its touches.
  if (LYMailItem::determine_with_type(*mail) == AttachmentKind::kNone) return;
  show_letter(LYEmailBox::create_with_emailBox(mail));
}

Ref<Node> LYEmailLayer::make_twin(MailOpener opener) const {
  return LYPaperLayer::create_with_type(opener);
}

}  // namespace heartroom
