#pragma once

#include "social/mail/MailPopup.h"

namespace heartroom {

/// The list of the notes that other players have sent.
class LYPaperLayer : public MailPopup {
 public:
  static Ref<LYPaperLayer> create_with_type(MailOpener opener) {
    return make<LYPaperLayer>(opener);
  }
  explicit LYPaperLayer(MailOpener opener);

 private:
  std::string row_text(const LYMailItem& note) const override;
  /// Opens the note. The server hears of it only through the view button.
  void emailCallBack(const Ref<LYMailItem>& note) override;
  void unread_button_tapped(const Ref<LYMailItem>& note) override;
  Ref<Node> make_twin(MailOpener opener) const override;
};

}  // namespace heartroom
