/*
 * Shows a panel with the player's avatar, levels, membership and version line. Everything is read
 * from the player record and the data store while the constructor runs, so a panel that is already
 * open does not follow later changes. The helpers above the class turn raw values into text and
 * have an answer for values outside their range.
 */
#include "entry/top_bar/LYIntroduceLayer.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "entry/gender.h"
#include "entry/layout.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = kMenuPriority - 1;
constexpr Spot kFrame{-60, 0.71};
constexpr Point kAvatar{20, 300};
constexpr float kAvatarScale = 0.65f;

const char* membership_name(int grade) {
  constexpr const char* kNames[] = {"非會員", "銀卡月會員", "金卡月會員", "白金月會員"};
  // Grades count from 0, so 2 gives the third name. A grade outside the table gives an empty text,
  // and the line then shows its caption alone.
  return grade >= 0 && grade < std::ssize(kNames) ? kNames[grade] : "";
}

/// Enough of the server's address to tell our servers apart.
std::string network_fragment() {
  constexpr std::size_t kFromEnd = 16;
  constexpr std::size_t kLength = 4;
  const std::string& address = net().getIp_port();
  // The length test comes first because the subtraction is unsigned and would wrap for a short
  // address. With 20 characters the fragment starts at index 4 and takes four.
  return address.size() < kFromEnd ? "" : address.substr(address.size() - kFromEnd, kLength);
}

std::string way_to_next_level(const LYPlayerInfo& record) {
  // No further threshold above the current experience means there is no next level to announce.
  // Otherwise 120 of 200 leaves 80 to go.
  if (record.getNext_exp() <= record.getExp()) return "敬請期待";
  return format("還需%d升級", record.getNext_exp() - record.getExp());
}

}  // namespace

LYIntroduceLayer::LYIntroduceLayer() : ModalLayer(kClear, kTouchPriority) {
  creatIntroduce(*add(Sprite::create("pic/manLayer/m_kuang.png"), {.at = kFrame}));
}

void LYIntroduceLayer::creatIntroduce(Node& frame) {
  const LYPlayerInfo& record = player();
  // Any other gender value leaves the avatar out, as a picture is looked up for these two alone.
  if (const int gender = record.getGender(); gender == kBoy || gender == kGirl) {
    frame.add(Sprite::create(gender_picture(gender)),
              {.at = kAvatar, .anchor = kBottomLeft, .scale = kAvatarScale});
  }
  // Cast because the %d below expects an int, not the container's size type.
  const int owned = static_cast<int>(store().getManpets().owned_ids().size());
  const struct {
    std::string text;
    float size;
    Point place;
  } lines[] = {
      {record.getNickname(), 32, {80, 300}},
      {format("玩家ID:%s", record.getShower_id().c_str()), 32, {20, 265}},
      {format("等級: %d", record.getLevel()), 32, {20, 230}},
      {format("經驗: %d/%d", record.getExp(), record.getNext_exp()), 32, {20, 195}},
      {format("VIP: %d", record.getVipLevel()), 32, {20, 160}},
      {format("會員等級: %s", membership_name(record.getVip2Level())), 32, {20, 125}},
      {format("擁有偶霸: %d", owned), 32, {20, 90}},
      {format("v1.0.3RD, 1111, net: %s", network_fragment().c_str()), 25, {20, 50}},
      {way_to_next_level(record), 40, {20, 10}},
  };
  // Each place is the text's bottom left corner, so lines of different size keep a common left
  // edge at 20; the nickname starts at 80 to clear the avatar.
  for (const auto& [text, size, place] : lines) {
    frame.add(ui_label(text, size), {.at = place, .anchor = kBottomLeft});
  }
}

}  // namespace heartroom
