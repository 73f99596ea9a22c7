/*
 * Reads one mail from its server entry and picks the one kind of gift to report for it.
 */
#include "core/model/LYMailItem.h"

namespace heartroom {

void LYMailItem::init_data_with_json(const JsonNode& value) {
  if (value.is_null()) return;
  mail_id_ = value["index"].as_unsigned();
  mail_type_ = static_cast<MAIL_TYPE>(value["mail_type"].as_int());
  sender_ = value["sender"].as_text();
  read_ = value["read"].as_bool();
  title_ = value["title"].as_text();
  content_ = value["content"].as_text();
  attachment_ = value["attachment"].as_int();
  coin_ = value["coin"].as_int();
  gold_ = value["gold"].as_int();
  energy_ = value["energy"].as_int();
  paper_type_ = value["paper_sub_type"].as_int();
}

// Stops at the first amount that isn't 0: coin 50 with energy 10 gives kCoins, and the energy goes
// unreported. The amounts themselves stay readable through the getters.
AttachmentKind LYMailItem::determine_with_type(const LYMailItem& mail) {
  if (mail.attachment_ != 0) return AttachmentKind::kClothes;
  if (mail.coin_ != 0) return AttachmentKind::kCoins;
  if (mail.gold_ != 0) return AttachmentKind::kDiamonds;
  if (mail.energy_ != 0) return AttachmentKind::kEnergy;
  return AttachmentKind::kNone;
}

}  // namespace heartroom
