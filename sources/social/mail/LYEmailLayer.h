#pragma once

#include "social/mail/MailPopup.h"

namespace heartroom {

/// The mailbox: the game's own mail, whose attachments the player takes by reading it.
class LYEmailLayer : public MailPopup {
 public:
  static Ref<LYEmailLayer> create_with_type(MailOpener opener) {
    return make<LYEmailLayer>(opener);
  }
  explicit LYEmailLayer(MailOpener opener);

 private:
  std::string row_text(const LYMailItem& mail) const override { return mail.getContent(); }
  void emailCallBack(const Ref<LYMailItem>& mail) override;
  void unread_button_tapped(const Ref<LYMailItem>& mail) override { lqCallBack(*mail); }
  Ref<Node> make_twin(MailOpener opener) const override;
};

}  // namespace heartroom
