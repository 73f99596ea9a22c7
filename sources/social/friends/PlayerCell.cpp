/*
 * Draws one row of a player list from a player's record and ties its single button to that player.
 * The base class lays out what both kinds of row share, and each subclass then adds its own
 * button, which looks up player_id() when tapped. The texts are read once while the row is built,
 * so a changed record shows only after the rows are built again.
 */
#include "social/friends/PlayerCell.h"

#include "entry/gender.h"
#include "social/friends/gifts.h"
#include "social/mail/LYPrvLetter.h"
#include "widgets/box_parts.h"
#include "widgets/fitted_label.h"

namespace heartroom {
namespace {

constexpr int kButtonPriority = -131;

constexpr Point kGender{-110, 17};
constexpr Point kName{-20, 20};
constexpr Point kFlowers{83, 20};
constexpr Point kFlowerCount = kFlowers + Point{13, 0};
constexpr Point kLevel{-89, -22};
constexpr Point kVipGrade{-2, -22};
constexpr Point kGradeNumberOffset{21, 0};
constexpr Point kButton{89, -22};
/// The name's column, between the gender and the flowers.
constexpr float kNameWidth = 125;

// Grades 8 and 9 have a colour of their own; any other grade, 10 included, falls back to white.
Colour friend_name_colour(int vip_grade) {
  switch (vip_grade) {
    case 8:
      return {233, 233, 216};
    case 9:
      return {218, 178, 115};
    default:
      return kWhite;
  }
}

}  // namespace

PlayerCell::PlayerCell(int index, const Ref<LYShower>& record, Colour name_colour)
    : index_(index), record_(record) {
  add(Sprite::create(gender_picture(record->getGender())), {.at = kGender, .scale = 0.5f});
  // The label hangs by its left edge, half of kNameWidth to the left of kName: -20 - 62.5 = -82.5,
  // so a name of full width ends at 42.5.
  fit_text(*add(ui_label("", 24, name_colour),
                {.at = kName - Point{kNameWidth / 2, 0}, .anchor = kMiddleLeft}),
           "%s", record->getNickname(), kNameWidth);
  add(Sprite::create("pic/haoyou/hy_flowerBg.png"), {.at = kFlowers});
  add(ui_label(flowers_received_text(*record), 24), {.at = kFlowerCount});
  add_grade("pic/choose/xiangqing/lv.png", kLevel, record->getLevel());
  add_grade("pic/choose/xiangqing/vip.png", kVipGrade, record->getVIP());
}

void PlayerCell::add_grade(const char* picture, Point at, int grade) {
  add(Sprite::create(picture), {.at = at, .scale = 0.8f});
  // Anchored on the left, so that further digits grow away from the picture.
  add(ui_label(std::to_string(grade), 28), {.at = at + kGradeNumberOffset, .anchor = kMiddleLeft});
}

void PlayerCell::add_button(const Ref<MenuItem>& button) {
  add(Menu::at_origin(kButtonPriority))->add(button, {.at = kButton});
}

HaoyouCell::HaoyouCell(int index, const Ref<LYShower>& record)
    : PlayerCell(index, record, friend_name_colour(record->getVIP())) {
  add_button(MenuItem::create("pic/haoyou/hy_zhitiao.png", "pic/haoyou/hy_zhitiao1.png",
                              method(&HaoyouCell::callSendMessage)));
}

void HaoyouCell::callSendMessage() {
  log_line("sendMessage callback!  %d", index());
  // Added to the scene and not to the row, so that the letter neither scrolls with the list nor
  // goes when the rows are rebuilt.
  running_scene()->add(LYPrvLetter::create(player_id()), {.z = LYPrvLetter::kDepth});
}

NeighborCell::NeighborCell(int index, const Ref<LYShower>& record)
    : PlayerCell(index, record, kWhite) {
  add_button(picture_button("pic/haoyou/hy_jiahaoyou", method(&NeighborCell::callMakefriend)));
}

void NeighborCell::callMakefriend() {
  log_line("makefriend callback!  %d", index());
  ask_to_be_friends(player_id());
}

}  // namespace heartroom
