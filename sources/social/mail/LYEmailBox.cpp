/*
 * Shows one opened mail and fits its button to the mail's read state. The constructor lays out the
 * text and a clothing attachment, if there is one, and then show_action picks the button; the
 * reply to reading runs show_action again, and the reply to deleting returns to the list.
 */
#include "social/mail/LYEmailBox.h"

#include "core/model/Outfit.h"
#include "core/notification_names.h"
#include "dressing/clothes_pictures.h"
#include "social/mail/MailPopup.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

std::string attachment_icon(int clothing_id) {
  const std::string icon = shop_icon(clothing_id);
  // A multiple of kIdsPerPart, 0 included, does not count as a garment and gets the fallback
  // picture, as does an id without a shop icon.
  const bool is_garment = !icon.empty() && clothing_id % kIdsPerPart != 0;
  return is_garment ? icon : "pic/shopping/icon/1tou/icon10001.png";
}

}  // namespace

LYEmailBox::LYEmailBox(const Ref<LYMailItem>& mail)
    : OpenLetter(kMessageBoxPicture, 0.97, notification::kMailBoxClosed), mail_(mail) {
  const bool has_clothes = LYMailItem::determine_with_type(*mail) == AttachmentKind::kClothes;
  add_text(mail->getContent(), kWhite, has_clothes ? 0.6 : 0.5);
  if (has_clothes) {
    const Point place = sheet().size().at(0.14, 0.6);
    sheet().add(Sprite::create("pic/email/e_attachment_plate.png"), {.at = place});
    sheet().add(Sprite::create(attachment_icon(mail->getAttachment())),
                {.at = place, .scale = 0.8f});
  }
  show_action();
}

void LYEmailBox::on_enter() {
  on_reply(Command::kReadMail, &LYEmailBox::show_action);
  on_reply(Command::kDeleteMail, [this] { return_to_list(); });
}

void LYEmailBox::show_action() {
  // Reads the state afresh on each call, so the button changes only if the mail has been marked as
  // read by then.
  set_action(mail_->getRead()
                 ? picture_button("pic/email/e_shanchu", [this] { scCallBack(*mail_); })
                 : picture_button("pic/email/e_lingqu", [this] { lqCallBack(*mail_); }));
}

}  // namespace heartroom
