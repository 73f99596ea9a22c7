#pragma once

#include <string>

#include "core/model/Record.h"

namespace heartroom {

enum class MAIL_TYPE { kMail = 0, kNote = 1 };
enum class AttachmentKind { kNone = -1, kClothes = 0, kCoins, kDiamonds, kEnergy };

/// One mail, or one note from another player.
class LYMailItem : public Record<LYMailItem> {
 public:
  void init_data_with_json(const JsonNode& value);
  /// The first of clothes, coins, diamonds and energy that the mail carries.
  static AttachmentKind determine_with_type(const LYMailItem& mail);

  unsigned getMail_id() const { return mail_id_; }
  MAIL_TYPE getMail_type() const { return mail_type_; }
  const std::string& getSender() const { return sender_; }
  bool getRead() const { return read_; }
  void setRead(bool read) { read_ = read; }
  const std::string& getTitle() const { return title_; }
  const std::string& getContent() const { return content_; }
  /// A clothing id, or 0.
  int getAttachment() const { return attachment_; }
  int getCoin() const { return coin_; }
  int getGold() const { return gold_; }
  int getEnergy() const { return energy_; }
  int getPaperType() const { return paper_type_; }

 private:
  unsigned mail_id_ = 0;
  MAIL_TYPE mail_type_{};
  std::string sender_;
  bool read_ = false;
  std::string title_;
  std::string content_;
  int attachment_ = 0;
  int coin_ = 0;
  int gold_ = 0;
  int energy_ = 0;
  int paper_type_ = 0;
};

}  // namespace heartroom
