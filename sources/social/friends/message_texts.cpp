/*
 * Words social messages and tells whether something stands in the way of agreeing to one.
 * wording_of looks the message's type up in kKinds, so a new type needs an entry there before it
 * gets any wording; obstacle_to_agreeing asks the stored social data instead.
 */
#include "social/friends/message_texts.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "social/friends/gifts.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

struct Kind {
  LYMESSAGE_TYPE type;
  const char* row;
  const char* question;
  GW_BUTTON_TYPE buttons;
};

using enum LYMESSAGE_TYPE;
constexpr char kTakeEnergy[] = "玩家%s送給您2點體力,現在是否領取?";
constexpr Kind kKinds[] = {
    {kFriendRequest, "%s請求加您為好友", "玩家%s請求加您為好友,是否接受?", GW_BUTTON_TYPE{2101}},
    {kAskFlower, "%s向您索要花朵", "玩家%s向您索要鮮花,是否贈予?", GW_BUTTON_TYPE{2102}},
    {kAskEnergy, "%s向您索要體力", "玩家%s向您索要體力,是否贈予?", GW_BUTTON_TYPE{2103}},
    {kSendFlower, "%s向您贈送花朵", "玩家%s送給您一朵鮮花,現在是否領取?", GW_BUTTON_TYPE{2201}},
    {kSendEnergy, "%s向您贈送體力", kTakeEnergy, GW_BUTTON_TYPE{2202}},
    {kPlayedWithCompanion, "%s來陪主人的偶霸玩了~", kTakeEnergy, GW_BUTTON_TYPE{2202}},
};

}  // namespace

std::optional<MessageWording> wording_of(const LYMessageItem& message) {
  const auto* kind = std::ranges::find(kKinds, message.getMsg_type(), &Kind::type);
  if (kind == std::end(kKinds)) return std::nullopt;
  const std::string& name =
      message.getSender_name().empty() ? message.getSender() : message.getSender_name();
  // The row keeps its "%s" for the caller to fill, while the question is filled here: a friend
  // request from a sender with the id 1001 and no nickname asks "玩家1001請求加您為好友,是否接受?".
  return MessageWording{kind->row, name, TKAppUtils::fill_placeholder(kind->question, name),
                        kind->buttons};
}

std::string month_and_day(const std::string& date) {
  // The guard is needed because substr throws when its start lies past the end, as 2 does in a
  // string of one character.
  return date.size() < 2 ? date : date.substr(0, 2) + "-" + date.substr(2, 2);
}

const char* obstacle_to_agreeing(const LYMessageItem& message) {
  const std::string& sender = message.getSender();
  switch (message.getMsg_type()) {
    case kFriendRequest:
      return store().getSocial().is_friend_already(sender) ? "該玩家已經是您的好友了!" : nullptr;
    case kAskFlower:
      return own_record().has_ask_flower(sender) ? "今天已經向該玩家索要過鮮花啦!" : nullptr;
    case kAskEnergy:
      return own_record().has_ask_energy(sender) ? "今天已經向該玩家索要過體力啦!" : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace heartroom
