#pragma once

#include <string>

#include "core/model/Record.h"

namespace heartroom {

enum class LYMESSAGE_TYPE {
  kFriendRequest = 1,
  kAskFlower,
  kAskEnergy,
  kSendFlower,
  kSendEnergy,
  kPlayedWithCompanion,
};

/// The state of a social message, and the answer that moves it there.
enum class LYMESSAGE_OPERATION { kNew = 0, kRead, kHandled, kDeleted };

/// One social message: a request, an ask or a gift from another player.
class LYMessageItem : public Record<LYMessageItem> {
 public:
  void init_data_with_json(const JsonNode& value);

  unsigned getMsg_id() const { return msg_id_; }
  /// The sender's public id.
  const std::string& getSender() const { return sender_; }
  const std::string& getSender_name() const { return sender_name_; }
  const std::string& getContent() const { return content_; }
  const std::string& getDate() const { return date_; }
  const std::string& getTitle() const { return title_; }
  LYMESSAGE_OPERATION getOpera() const { return opera_; }
  LYMESSAGE_TYPE getMsg_type() const { return msg_type_; }

 private:
  unsigned msg_id_ = 0;
  std::string sender_;
  std::string sender_name_;
  std::string content_;
  std::string date_;
  std::string title_;
  LYMESSAGE_OPERATION opera_{};
  LYMESSAGE_TYPE msg_type_{};
};

}  // namespace heartroom
