/*
 * Checks a gift or a friend request against the locally stored records, then either shows a
 * refusal or sends it as a typed message. Sending updates nothing here, so a check gives a new
 * answer only once the stored records have changed.
 */
#include "social/friends/gifts.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "widgets/GWLoading.h"
#include "widgets/GWMessageBox.h"

namespace heartroom {
namespace {

constexpr int kRefusalDepth = 3010;

void refuse(const char* why) { GWMessageBox::show(why, {.z = kRefusalDepth}); }

void send(const std::string& other_id, LYMESSAGE_TYPE type) {
  // Nothing here takes the indicator down again, so whatever handles the reply has to.
  GWLoading::showLoading();
  net().http_209_send_message(user_id(), other_id, type);
}

}  // namespace

const LYShower& own_record() { return *store().getSocial().getShower(); }

std::string flowers_received_text(const LYShower& record) {
  // Three entries received give "3/5".
  return format("%zu/%d", record.getFlower_recv().size(), kFlowersReceivedPerDay);
}

void give_flower(const std::string& other_id) {
  if (own_record().has_send_flower(other_id)) return refuse("今天已經贈送過鮮花給該玩家啦~");
  send(other_id, LYMESSAGE_TYPE::kSendFlower);
}

void give_energy(const std::string& other_id) {
  if (own_record().has_send_energy(other_id)) return refuse("今天已經贈送過體力給該玩家啦~");
  send(other_id, LYMESSAGE_TYPE::kSendEnergy);
}

void ask_to_be_friends(const std::string& other_id) {
  if (store().getSocial().is_friend_already(other_id)) return refuse("對方已經是您的好友了~");
  send(other_id, LYMESSAGE_TYPE::kFriendRequest);
}

}  // namespace heartroom
