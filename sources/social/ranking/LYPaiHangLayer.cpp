/*
 * Shows the ranking ten rows at a time, by intellect or by charm. Choosing a tab resets the page,
 * redraws the records at hand and asks the server for the new list; the reply replaces the records
 * and draws again. The row widgets are made once and refilled on every page turn. A line on the
 * board gives the player's own rank and score, and each row can open the note writer.
 */
#include "social/ranking/LYPaiHangLayer.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "platform/ui/Button.h"
#include "social/Pager.h"
#include "social/mail/LYPrvLetter.h"
#include "social/ranking/LYRenqiIntroduce.h"
#include "social/ranking/ph_OneLine.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr Colour kVeil{0, 0, 0, 200};
constexpr int kTouchPriority = -130;
constexpr int kButtonPriority = -131;
constexpr Rect kBoardArea{-305, -450, 600, 850};

// On the board.
constexpr Point kClose{600, 840};
constexpr Point kIntellectTab{215, 750};
constexpr Point kCharmTab{425, 750};
constexpr Point kGameButton{520, 685};
constexpr Point kLeftArrow{213, 70};
constexpr Point kRightArrow{423, 70};
constexpr Point kFirstRow{40, 560};
// Rows go down from y = 560 in steps of 50, so the tenth lies at 110, above the arrows at 70.
constexpr Point kRowStep{0, -50};
constexpr int kRowsPerPage = 10;
// Further left on the intellect tab, to leave room for the game button, which the charm tab hides.
constexpr float kOwnInfoBesideGameX = 256;
constexpr float kOwnInfoCentredX = 320;
constexpr Colour kOwnInfoColour{255, 250, 185};

/// From the middle of the window's lower edge.
constexpr Point kHelpButton{210, 820};
constexpr Size kHelpButtonSize{40, 46};
constexpr int kHelpTag = 489335;
constexpr int kHelpDepth = 50;

}  // namespace

LYPaiHangLayer::LYPaiHangLayer() : SocialPopup(kVeil, kTouchPriority, kBoardArea) {
  Node& board = *add(Sprite::create("pic/paihang/ph_bgimage.png"), {.at = centre()});
  // Only the height given here lasts: showSelfInfo sets x each time it fills in the text.
  own_info_ = board.add(ui_label("", 28, kOwnInfoColour), {.at = window_size().at(0.4, 0.6)});
  setupList(board);
  add_buttons(board);
  add_help_button();
  enable_back_key_soon();
}

void LYPaiHangLayer::add_buttons(Node& board) {
  Menu* menu = board.add(Menu::at_origin(kButtonPriority));
  const auto add_button = [&](const char* stem, void (LYPaiHangLayer::*tapped)(), Point at) {
    return menu->add(picture_button(stem, method(tapped)), {.at = at});
  };
  menu->add(close_button([this] { close(); }), {.at = kClose});
  intellect_tab_ =
      add_button("pic/paihang/ph_zhili", &LYPaiHangLayer::zhiliCallback, kIntellectTab);
  charm_tab_ = add_button("pic/paihang/ph_meili", &LYPaiHangLayer::meiliCallback, kCharmTab);
  game_button_ = add_button("pic/paihang/ph_game", &LYPaiHangLayer::gameCallback, kGameButton);
}

void LYPaiHangLayer::add_help_button() {
  // A Button and not a menu item, because the help panel needs the press and the release as
  // separate events.
  auto* button = add(Button::create("pic/paihang/ph_tishi_normal.png", kHelpButtonSize),
                     {.at = window_size().at(0.5, 0) + kHelpButton, .z = 1});
  button->set_pressed_picture("pic/paihang/ph_tishi_selected.png");
  button->set_touch_priority(kButtonPriority);
  using enum Button::Event;
  button->on(kDown, method(&LYPaiHangLayer::buttonDown));
  // All three ways a touch can end must take the panel down, or it would stay when the finger
  // slides off the button or the touch is cancelled.
  for (const auto release : {kUpInside, kUpOutside, kCancel}) {
    button->on(release, method(&LYPaiHangLayer::buttonUp));
  }
  help_button_ = button;
}

void LYPaiHangLayer::setupList(Node& board) {
  const auto write_note = [this](const std::string& player_id) {
    // Opens at kDepth, above the rows and the help button.
    add(LYPrvLetter::create(player_id), {.z = LYPrvLetter::kDepth});
  };
  for (int row = 0; row < kRowsPerPage; ++row) {
    // rows_ keeps plain pointers for refilling; the rows themselves are children of the board.
    rows_.push_back(board.add(make<ph_OneLine>(kButtonPriority, write_note),
                              {.at = kFirstRow + kRowStep * row}));
  }
  pager_ = board.add(make<Pager>(Pager::Setup{.rows_per_page = kRowsPerPage,
                                              .left_arrow = kLeftArrow,
                                              .right_arrow = kRightArrow,
                                              .touch_priority = kButtonPriority,
                                              .turned = method(&LYPaiHangLayer::updateList)}));
}

// Also on the way back from the colour game, whose score may have changed the list.
void LYPaiHangLayer::on_enter() {
  // Registered before choose_tab sends the request that this reply answers.
  on_reply(Command::kRanking, &LYPaiHangLayer::notification_230_callback);
  choose_tab(RankingKind::kIntellect);
}

bool LYPaiHangLayer::on_touch_began(const Touch& touch) {
  log_line("---posx:%f, posy:%f", touch.location.x, touch.location.y);
  return SocialPopup::on_touch_began(touch);
}

void LYPaiHangLayer::choose_tab(RankingKind kind) {
  tab_ = kind;
  const bool intellect = kind == RankingKind::kIntellect;
  // The chosen tab is disabled, so a second tap on it can't send the same request again.
  intellect_tab_->set_enabled(!intellect);
  charm_tab_->set_enabled(intellect);
  // These two share one place.
  game_button_->set_visible(intellect);
  help_button_->set_visible(!intellect);
  pager_->go_to(1);
  // Until the reply comes, the old records stay on show with the scores of the new tab. On the
  // first entry there are none, and the rows keep the blank look they were made with.
  if (!records_.empty()) updateList();
  GWLoading::showLoading();
  net().http_230_get_paihang(user_id(), kind);
}

void LYPaiHangLayer::notification_230_callback() {
  // Keeps a list of its own, so turning pages needs neither the store nor another request.
  records_ = store().getPaihangs();
  // The pager must know the new length before updateList asks it for row indexes.
  pager_->set_row_count(records_.size());
  pager_->go_to(1);
  updateList();
}

void LYPaiHangLayer::updateList() {
  for (int row = 0; row < kRowsPerPage; ++row) {
    const auto index = pager_->index_of_row(row);
    // Ranks are list positions plus one: with ten rows a page, the third row of page 2 has index
    // 12 and shows rank 13. A row without an index gets a null record and goes blank, whatever the
    // rank.
    rows_[row]->setupView(index.value_or(0) + 1, index ? records_[*index].get() : nullptr, tab_);
  }
  showSelfInfo();
}

void LYPaiHangLayer::showSelfInfo() {
  const auto own = std::ranges::find(records_, player().getShower_id(), &LYPaihangItem::getUserid);
  const bool listed = own != records_.end();
  const bool intellect = tab_ == RankingKind::kIntellect;
  // own may be dereferenced only when the player was found; otherwise it is the end of the list.
  // Intellect comes from the record, so an unlisted player reads 0, while charm comes from the
  // player's own data and is right for both.
  const int best_game = listed ? (*own)->getZhiLi() : 0;
  const int score = intellect ? best_game : player().getMeili();
  // Index 3 gives rank 4. For an unlisted player the number is one past the end, and the text
  // below leaves it out.
  const int rank = static_cast<int>(own - records_.begin()) + 1;
  own_info_->set_x(intellect ? kOwnInfoBesideGameX : kOwnInfoCentredX);
  own_info_->set_text(listed ? format("您的排名:%d,分數: %d", rank, score)
                             : format("您的排名:低於100,分數: %d", score));
}

void LYPaiHangLayer::gameCallback() {
  // The scene is pushed, not replaced, so this popup waits underneath. Coming back runs on_enter
  // again, which starts over at the first page and asks for fresh scores.
  director().push(screens().colour_game_scene(), Transition::cross_fade(1.0f));
}

void LYPaiHangLayer::buttonDown() {
  add(LYRenqiIntroduce::create(), {.z = kHelpDepth, .tag = kHelpTag});
}

// The tag is the only link to the panel that buttonDown added; no pointer is kept.
void LYPaiHangLayer::buttonUp() { remove_child(kHelpTag); }

}  // namespace heartroom
