/*
 * Builds a friend's room with the companion in it and ties its controls to requests. Tapping him
 * spreads the game bubbles unless he is marked; tapping a playable bubble asks the server to start
 * that game, and the reply replaces this scene with it. The back button goes through two requests
 * in turn before the friends scene opens. Most of what is shown comes from the shared store, which
 * must therefore hold this friend's record before the layer is made.
 */
#include "games/visit/PHaoYouLayer.h"

#include <array>

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "dressing/DressedFigure.h"
#include "entry/layout.h"
#include "entry/top_bar/screen_edges.h"
#include "games/base/game_parts.h"
#include "games/mini_games.h"
#include "games/visit/PrankPanel.h"
#include "games/visit/home_plates.h"
#include "room/companion/BubbleFan.h"
#include "room/companion/mood_looks.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kRoomDepth = 2;
constexpr int kEdgeDepth = 4;
constexpr int kSideBarDepth = 5;
constexpr int kBubbleDepth = 7;
constexpr int kFigureDepth = 8;
constexpr int kButtonDepth = 20;
constexpr int kNoteWriterDepth = 60;

// The controls keep the ordinary menu priority, behind the note writer and the prompt box that open
// over them. His body comes last, since bubbles and marks overlap it.
constexpr int kBodyPriority = kMenuPriority + 1;

constexpr int kShownSkin = 1;
constexpr Spot kSkinMark{-75, 0.423};

// By live id.
constexpr std::array kOpeningHours{
    "游戏开启时间为 1:00-9:00",   "游戏开启时间为 9:00-12:00", "游戏开启时间为 12:00-15:00",
    "游戏开启时间为 15:00-22:00", "游戏开启时间为 22:00-1:00",
};

/// Blank when the list has no such place.
Ref<LYShower> listed_friend(int index) {
  // Negative and too large indexes both give a blank friend, so the room can still be built. ssize
  // is signed, which keeps the comparison with an int sound.
  const auto& friends = store().getSocial().getFriends();
  return index >= 0 && index < std::ssize(friends) ? friends[index] : LYShower::create();
}

}  // namespace

Ref<PHaoYouLayer> PHaoYouLayer::create_with_manPet_id(int companion, int friend_index,
                                                      std::string friend_id) {
  return make<PHaoYouLayer>(companion, friend_index, std::move(friend_id));
}

Ref<Scene> PHaoYouLayer::current_visit_scene() {
  const LYDataManager& visit = store();
  log_line("manPet_ID == %d index == %d other_id == %s", visit.getNanchongID(),
           visit.getHaoYouIndex(), visit.getOther_ID().c_str());
  return Scene::create(
      create_with_manPet_id(visit.getNanchongID(), visit.getHaoYouIndex(), visit.getOther_ID()));
}

PHaoYouLayer::PHaoYouLayer(int companion, int friend_index, std::string friend_id)
    : companion_(companion), friend_id_(std::move(friend_id)) {
  log_line("index === %d", friend_index);
  // The list entry supplies name, skin and clothes, while requests go by friend_id_. A wrong index
  // thus changes what is shown, not whom the requests concern.
  const Ref<LYShower> host = listed_friend(friend_index);
  add_room();
  add_home_plates(*this, host->getNickname(), companion_, store().getFriend_ID());
  creat_Boy(*host);
  add_buttons();
  addQiPao();
  add_pranks();
  enable_back_key_soon();
}

void PHaoYouLayer::on_enter() {
  // Runs besides the usual error display, to undo what this layer had under way.
  show_request_errors({.also = method(&PHaoYouLayer::notification_http_error)});
  // The handlers tied with on_reply also take down the loading indicator, unlike those observed
  // below.
  on_reply(Command::kStartFriendGame, &PHaoYouLayer::http_221_play_other_live);
  on_reply(Command::kBuyPrank, &PHaoYouLayer::notification_107_tricky);
  on_reply(Command::kPlayPrank, &PHaoYouLayer::notification_227_tricky);
  // These leave the loading indicator alone: it belongs to another request, or has more to wait
  // for.
  observe(reply_notification(Command::kCleanPrankMark), &PHaoYouLayer::notification_228_tricky);
  observe(reply_notification(Command::kOwnSocialRecord), &PHaoYouLayer::notification_200_callback);
  observe(reply_notification(Command::kStrangers), &PHaoYouLayer::notification_202_callback);
}

void PHaoYouLayer::notification_http_error() {
  // A failed request has no reply to finish these, so they are cleared here, and the panel takes
  // touches again.
  pranking_.reset();
  cleaning_.reset();
  prank_panel_->set_touch_allowed(true);
}

void PHaoYouLayer::add_room() {
  // Stretched sideways alone, so that the picture fills windows wider than the design.
  add(Sprite::create(format("pic/house/%d_1.jpg", companion_)), {.at = centre(), .z = kRoomDepth})
      ->set_scale(width() / kDesignWidth, 1);
  add_edge_strips(*this, kEdgeDepth);
  add(Sprite::create("pic/base/ly_xiatiao_lift.png"),
      {.at = at_side({-325, 0.51}), .z = kSideBarDepth});
  add(Sprite::create("pic/base/ly_xiatiao_right.png"), {.at = Spot{330, 0.5}, .z = kSideBarDepth});
}

void PHaoYouLayer::creat_Boy(const LYShower& host) {
  // Two sources meet in his looks: mood and clothes flag come from this record, skin and worn
  // clothes from the host's list entry.
  const LYFriend& record = store().getFriend_ID();
  // kSkinMark is a place in the room, but the figure counts from his own place, so kPlaceInRoom is
  // subtracted.
  const auto figure = DressedFigure::create({.companion = companion_,
                                             .face = mood_face(record.get_friend_mood()),
                                             .shadows = 2,
                                             .skin = host.getSkin_id() == kShownSkin,
                                             .skin_at = Point(kSkinMark) - Point(kPlaceInRoom)});
  log_line("****TheBeggarClothing**** index == %d", record.getClothes_flag());
  figure->dress(host.getShower_clothes(), record.getClothes_flag());
  add(figure, {.at = kPlaceInRoom, .z = kFigureDepth});

  // Measured after he is dressed and added, since his place in the window depends on both his
  // position and his parent.
  const Rect body = figure->body_in_window();
  // An empty node of his size serves as an invisible button over his body.
  const auto touch_area = Node::create();
  touch_area->set_size(body.size());
  add(Menu::at_origin(kBodyPriority))
      ->add(MenuItem::from_nodes(touch_area, nullptr, nullptr,
                                 method(&PHaoYouLayer::xiaoRenCallBack)),
            {.at = body.centre()});
}

void PHaoYouLayer::add_buttons() {
  Menu* menu = add(Menu::at_origin(), {.z = kButtonDepth});
  menu->add(back_button(method(&PHaoYouLayer::fhCallBack)), {.at = back_button_place()});
  menu->add(picture_button("pic/haoyou/hy_zhitiao", method(&PHaoYouLayer::ztCallBack)),
            {.at = at_side({250, 0.8})});
}

void PHaoYouLayer::addQiPao() {
  // The hour is read once and copied into is_playable, so a room that stays open past the start of
  // night goes on judging by the hour at which it was built.
  const int hour = store().getHour();
  log_line("_mHour === %d", hour);
  // The shake game needs night as well; for the others it is enough that they haven't been played
  // with this friend.
  const auto is_playable = [this, hour](LiveId game) {
    return (game != kLiveShake || is_night(hour)) &&
           !store().getSocial().getShower()->has_played_other_live(friend_id_, game);
  };
  bubbles_ = add(BubbleFan::create({.is_playable = is_playable,
                                    .playable_tapped = method(&PHaoYouLayer::qiPaoCallBack),
                                    .greyed_tapped = method(&PHaoYouLayer::qiPaoTSCallBack),
                                    .closing_seconds = 0.1f}),
                 {.z = kBubbleDepth});
}

// Either a mark or a prank costume counts, and both keep him from offering games.
bool PHaoYouLayer::is_marked() const {
  LYFriend& record = store().getFriend_ID();
  return record.marks().any() || is_prank_costume(record.getClothes_flag());
}

void PHaoYouLayer::xiaoRenCallBack() {
  if (!is_marked()) bubbles_->toggle();
}

// Bubbles on their way out or back act like spread ones. Gathered, they are a speck hidden behind
// his hair, where a tap must not use up the day's game with this friend.
void PHaoYouLayer::qiPaoCallBack(LiveId game) {
  if (bubbles_->is_gathered()) return;
  store().setInGame(true);
  // Tested again although xiaoRenCallBack already did so: he may have been marked while the
  // bubbles were spread.
  if (is_marked()) return;
  // Kept for http_221_play_other_live, which takes no argument and needs to know which scene to
  // open.
  game_type_ = game;
  GWLoading::showLoading();
  net().http_221_play_other_live(user_id(), friend_id_, companion_, game);
}

void PHaoYouLayer::qiPaoTSCallBack(LiveId game) {
  if (bubbles_->is_gathered()) return;
  // The hours are found by distance from kLiveSleep: that game gets entry 0, the next id entry 1.
  // A list in another order would show the wrong hours.
  LYPromptBoxLayer::messageWithButtonNum(kOpeningHours.at(game - kLiveSleep), 2, this);
}

void PHaoYouLayer::messageBox(int tag) {
  if (tag == LYPromptBoxLayer::kOkTag) log_line("点完OK了");
}

void PHaoYouLayer::http_221_play_other_live() {
  // The game opens on the reply and not on the tap, so a refused or failed request leaves the
  // player in the room.
  director().replace(friend_game_scene(game_type_), kGameFade);
}

void PHaoYouLayer::ztCallBack() {
  store().setZtBool(true);
  // Its depth of 60 puts the writer above the buttons at 20 and the companion at 8.
  add(screens().note_writer(friend_id_), {.z = kNoteWriterDepth});
}

void PHaoYouLayer::fhCallBack() {
  // First link of the way back: the player's own social record is fetched, its reply asks for a
  // random stranger, and that reply opens the friends scene.
  store().clear_news(kSocialNews);
  GWLoading::showLoading();
  net().http_200_get_social_info(user_id());
}

// The indicator shown by fhCallBack stays up across this second request, as neither reply is tied
// with on_reply.
void PHaoYouLayer::notification_200_callback() { net().http_202_random_stranger(user_id()); }

void PHaoYouLayer::notification_202_callback() {
  // By now both replies have come in, so the friends scene starts with fresh data.
  director().replace(screens().friends_scene(), Transition::fade(0.5f));
}

}  // namespace heartroom
