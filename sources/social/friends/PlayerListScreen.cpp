/*
 * Keeps a list of players with at most one selected, and redraws the previewed figure and the
 * action buttons with each selection. show_players stores the records, builds the rows and selects
 * the first; a tap on a row goes through ButtonCallBack to the same select, which leads on to
 * creatPetBoy and createButton. Button touches come in through handleButtonEvent and end in the
 * virtual button_released. Cells and actions come from pure virtual methods, so show_players must
 * not run before this class's constructor is done.
 */
#include "social/friends/PlayerListScreen.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "dressing/DressedFigure.h"
#include "social/friends/gifts.h"
#include "social/mail/LYPrvLetter.h"
#include "social/show_off/LYXiuNanChongLayer.h"
#include "widgets/TKBarScrollView.h"
#include "widgets/TKMenu.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kAlcoveDepth = 5;
constexpr int kShowOffDepth = 8;
constexpr int kFigureDepth = 9;
constexpr int kActionsDepth = 25;

constexpr Spot kAlcove{-146, 0.43};
constexpr Spot kFigure{-130, 0.41};
constexpr float kFigureScale = 0.9f;
constexpr Spot kSkinMark{-187, 0.435};
constexpr Size kActionSize{94, 94};
constexpr float kPressedScale = 0.9f;

constexpr Spot kShowOffButton{-222, 0.125};
constexpr float kShowOffHeight = 50;
constexpr Point kGlintCorner{-61.5, -25.5};
constexpr int kGlintFrames = 16;

// Lets show_players find the old list that it has to take down.
constexpr int kListTag = 30583;
constexpr float kListLeft = 5;
constexpr float kListViewWidth = 280;
constexpr Size kSmallestList{270, 630};
/// As a fraction of the window's height.
constexpr float kRowPitch = 0.09f;
constexpr float kFirstRowDrop = 60;
constexpr char kRowPicture[] = "pic/haoyou/hy_playerButtonBg_normal.png";
constexpr char kSelectedRowPicture[] = "pic/haoyou/hy_playerButtonBg_selected.png";

/// A place on the screen, as the figure measures it.
Point on_figure(Spot at) {
  // The figure's parent is scaled, so a distance is divided by that scale first: 90 on the screen
  // becomes 100 here, and the parent shrinks it back to 90.
  return (static_cast<Point>(at) - static_cast<Point>(kFigure)) * (1 / kFigureScale);
}

int first_owned_companion() {
  const std::vector<int> owned = store().getManpets().owned_ids();
  return owned.empty() ? kFirstCompanionId : owned.front();
}

}  // namespace

PlayerListScreen::PlayerListScreen(Tab tab, Layout layout) : SocialScreen(tab), layout_(layout) {
  add(Sprite::create("pic/haoyou/hy_kuang.png"), {.at = kAlcove, .z = kAlcoveDepth});
  figure_holder_ = add(Node::create(), {.at = kFigure, .z = kFigureDepth, .scale = kFigureScale});
  actions_ = add(Node::create(), {.z = kActionsDepth});
  add_show_off_button();
}

void PlayerListScreen::add_show_off_button() {
  load_sheet("pic/haoyou/hy_xiunanchong.plist");
  add(NQButton::create({.name = kShowOff,
                        .normal = "pic/haoyou/hy_xiunanchong_normal.png",
                        .selected = "pic/haoyou/hy_xiunanchong_selected.png",
                        .size = {layout_.show_off_width, kShowOffHeight},
                        .listener = this}),
      {.at = kShowOffButton, .z = kShowOffDepth})
      ->add(make_glint("hy_xiunanchong%d.png", kGlintFrames), {.at = kGlintCorner});
}

void PlayerListScreen::show_players(Records<LYShower> players) {
  players_ = std::move(players);
  log_line("strangers::%zu", players_.size());
  remove_child(kListTag);
  add(TKBarScrollView::create(make_rows(), {kListViewWidth, layout_.list_height},
                              "pic/haoyou/hy_scrollBar_Bg.png", "pic/haoyou/hy_scrollBar.png"),
      {.at = {centre().x + kListLeft, layout_.list_bottom}, .z = kContentDepth, .tag = kListTag});
  // An empty list selects nothing, which also clears the previous figure and its buttons.
  select(players_.empty() ? std::nullopt : std::optional(0));
}

Ref<Node> PlayerListScreen::make_rows() {
  const float pitch = window_size().height * kRowPitch;
  const int count = static_cast<int>(players_.size());
  auto content = Node::create();
  // At a window height of 1000 the pitch is 90: ten rows make the content 900 high and are placed
  // from 840 down to 30, while three rows would need only 270 and get the minimum of 630.
  content->set_size({kSmallestList.width, std::max(kSmallestList.height, pitch * count)});
  // The rows fill the list, so they must let a drag through.
  Menu* menu = content->add(TKMenu::at_origin());
  // These pointers belong to the list just removed, so they must go before select walks over them.
  rows_.clear();
  for (int i = 0; i < count; ++i) {
    const auto row =
        MenuItem::create(kRowPicture, kSelectedRowPicture, [this, i] { ButtonCallBack(i); });
    row->add(make_cell(i, players_[i]), {.at = row->size().centre(), .z = 1});
    const float y = content->height() - kFirstRowDrop - pitch * i;
    rows_.push_back(menu->add(row, {.at = {row->width() / 2, y}}));
  }
  return content;
}

void PlayerListScreen::ButtonCallBack(int index) {
  log_line("index:%d", index);
  select(index);
  // Comes after select, so that an override already finds the new player in selected_player(). The
  // selection that show_players makes does not get here.
  row_selected();
}

void PlayerListScreen::select(std::optional<int> index) {
  selected_ = index;
  // Changing the resting look keeps the row marked when a drag begins on it.
  for (int i = 0; i < std::ssize(rows_); ++i) {
    // An empty index equals no i, so every row then gets the plain picture.
    rows_[i]->set_normal_look(Sprite::create(i == index ? kSelectedRowPicture : kRowPicture));
  }
  figure_holder_->remove_children();
  if (const LYShower* other = selected_player()) creatPetBoy(*other, kFirstCompanionId);
  createButton();
}

void PlayerListScreen::show_own_companion() {
  // This has to come first: select empties figure_holder_ and would take the new figure with it.
  select(std::nullopt);
  creatPetBoy(own_record(), first_owned_companion());
  log_line("pet_id === %d", shown_companion_);
}

void PlayerListScreen::creatPetBoy(const LYShower& record, int companion_when_none) {
  // A pet id of 0 means that the record names no companion. Another player is then shown with
  // kFirstCompanionId, and the player's own record with the first companion owned.
  shown_companion_ = record.getPet_id() != 0 ? record.getPet_id() : companion_when_none;
  figure_holder_->add(DressedFigure::create({.companion = shown_companion_,
                                             .outfit = record.getShower_clothes(),
                                             .shadows = 1,
                                             .skin = record.getSkin_id() == 1,
                                             .shadow_at = on_figure(layout_.shadow),
                                             .skin_at = on_figure(kSkinMark)}));
}

const LYShower* PlayerListScreen::selected_player() const {
  return selected_ ? players_[*selected_].get() : nullptr;
}

void PlayerListScreen::createButton() {
  // The old buttons go first, so this can be called again for the same selection without piling
  // them up.
  actions_->remove_children();
  if (const LYShower* other = selected_player()) add_actions_for(other->getShower_id());
}

// A spent button differs only in its resting picture: it keeps its listener, so releasing it still
// reaches button_released.
void PlayerListScreen::add_action(const char* name, const std::string& stem, Spot at, bool spent) {
  const std::string pressed = stem + "_selected.png";
  actions_->add(NQButton::create({.name = name,
                                  .normal = spent ? pressed : stem + "_normal.png",
                                  .selected = pressed,
                                  .size = kActionSize,
                                  .listener = this}),
                {.at = at});
}

void PlayerListScreen::handleButtonEvent(const Touch&, NQButtonEvent event, NQButton* button) {
  const std::string& name = button->getButtonName();
  if (event == NQButtonEvent::kPressed && name != kOwnRecord) {
    button->getSelSprite()->set_scale(kPressedScale);
  } else if (event == NQButtonEvent::kReleased) {
    // Put back before button_released, which may replace the scene.
    button->getSelSprite()->set_scale(1);
    button_released(name);
  }
}

// Giving a flower and writing a note need a selected row; createButton calls add_actions_for only
// when there is one. Names not handled here, such as kGiveEnergy and kVisit, do nothing unless an
// override takes them.
void PlayerListScreen::button_released(const std::string& name) {
  if (name == kShowOff) {
    director().replace(LYXiuNanChongLayer::scene(), Transition::slide_from_left(0.5f));
  } else if (name == kGiveFlower) {
    give_flower(selected_player()->getShower_id());
  } else if (name == kWriteNote) {
    add(LYPrvLetter::create(selected_player()->getShower_id()), {.z = LYPrvLetter::kDepth});
  }
}

}  // namespace heartroom
