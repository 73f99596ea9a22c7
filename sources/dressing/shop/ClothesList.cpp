/*
 * Lists the pieces of one part and lets a touch try them on. show_part() gets the pieces from the
 * subclass, stores them as the shared list source and reloads the table, which calls fill_row()
 * for its cells. A touch goes through toggle() to put_on() or take_off(); these change the trial
 * outfit in the store and then post notifications, from which the shop updates figure, price and
 * part buttons. The subclasses decide which pieces are listed, which can be touched and when a
 * button is lit.
 */
#include "dressing/shop/ClothesList.h"

#include "core/LYDataManager.h"
#include "core/notification_names.h"
#include "core/tutorial_keys.h"
#include "dressing/clothes_pictures.h"
#include "dressing/shop/shop_rules.h"
#include "platform/ui/TableView.h"

namespace heartroom {
namespace {

constexpr Size kCellSize{110, 135};
constexpr float kTableWidth = 135;
constexpr float kOutOfSight = 900;
constexpr float kSlideSeconds = 0.7f;
constexpr std::size_t kRowsThatStopBouncing = 8;
constexpr float kIconScale = 0.9f;

// In a cell.
constexpr Point kPriceTag{65, 18};
constexpr Point kLockedLevel{60, 80};
constexpr int kIconDepth = 3;
constexpr int kPriceDepth = 5;
constexpr int kLockDepth = 10;

Point table_place() { return from_right(133, 0.045); }

Point first_row_corner() { return from_right(134, 0.795); }

// The source is shared through the store and can be replaced between calls, so the row is checked
// each time. A row past the end gives null.
Ref<LYClothesItem> piece_at(int row) {
  const auto& pieces = store().getDataSource();
  return row < std::ssize(pieces) ? pieces[row] : nullptr;
}

bool is_on_trial(const LYClothesItem& item) {
  return store().getClothesTemp()[item.getItem_type()] == item.getItem_id();
}

void light_button(const LYClothesItem& item, bool lit) {
  post_part(lit ? notification::kLightUpButton : notification::kRestoreButton, item.getItem_type());
}

void change_clothes(int id) {
  // The trial outfit changes before the posts, because the shop works out the new price from it.
  store().getClothesTemp().wear(id);
  post(notification::kChangeClothes, id);
  post(notification::kUpdatePrice);
}

}  // namespace

// frame_ is held by a Ref so that it survives while no cell carries it. Filling the list is left
// to the subclasses' create(), since show_part() needs pieces_of(), which has no body while this
// base is being built.
ClothesList::ClothesList(TutorialHooks hooks)
    : hooks_(hooks), frame_(Sprite::create("pic/shopping/gj_yifukuang.png")) {
  const TableView::Rows rows{
      .cell_size = kCellSize,
      .count = [] { return static_cast<int>(store().getDataSource().size()); },
      .fill = method(&ClothesList::fill_row),
      .touched = method(&ClothesList::row_touched)};
  table_ = add(TableView::create({kTableWidth, window_size().height * 0.87}, rows),
               {.at = table_place(), .z = 1});
}

void ClothesList::on_enter() {
  observe(hooks_.remove_frame, [this] { frame_first_row(false); });
  observe(hooks_.try_on_first, [this] {
    if (const auto first = piece_at(0)) try_on_first(*first);
  });
  // The table starts out of sight, at x 900, and slides to its place.
  tuichuCallBack();
  table_->run(move_to(kSlideSeconds, table_place()));
}

void ClothesList::on_exit() {
  tuichuCallBack();
  stop_observing_all();
  purge_unused_pictures();
}

void ClothesList::tuichuCallBack() { table_->set_x(kOutOfSight); }

void ClothesList::show_part(Clothes_Type part) {
  store().setDataSource(pieces_of(part));
  updateTableView();
  table_->scroll_to_start();
}

void ClothesList::updateTableView() {
  // Seven pieces still bounce; eight or more do not.
  table_->set_bounces(store().getDataSource().size() < kRowsThatStopBouncing);
  table_->reload();
}

void ClothesList::fill_row(Node& cell, int row) {
  const auto item = piece_at(row);
  if (!item) return;
  // The frame stands at the cell's bottom left corner, so its centre is also where the icon must
  // lie to sit inside it.
  cell.add(Sprite::create(shop_icon(item->getItem_id())),
           {.at = frame_->size().centre(), .z = kIconDepth, .scale = kIconScale});
  decorate_row(cell, *item);
  if (!is_on_trial(*item)) return;
  // A reload rebuilds the cells, so the frame is put back here on the row whose piece is on trial.
  move_frame_to(cell);
  // In the mall this puts the button out, since an owned piece costs nothing more; in the wardrobe
  // it lights it.
  if (item->is_owned()) light_button(*item, lights_button(*item));
}

void ClothesList::row_touched(int row) {
  const auto item = piece_at(row);
  if (!item || !can_touch(*item)) return;
  // The frame moves only when the piece has just gone on, and only if the row has a cell at the
  // moment.
  if (toggle(*item) && table_->cell(row)) move_frame_to(*table_->cell(row));
}

bool ClothesList::toggle(const LYClothesItem& item) {
  is_on_trial(item) ? take_off(item) : put_on(item);
  return is_on_trial(item);
}

void ClothesList::put_on(const LYClothesItem& item) {
  change_clothes(item.getItem_id());
  // Also puts the button out: in the mall, an owned piece may replace one on trial that had lit
  // it.
  light_button(item, lights_button(item));
}

void ClothesList::take_off(const LYClothesItem& item) {
  // Taking off means wearing the part's bare id, so the part is never without an entry.
  change_clothes(bare_id(item.getItem_type()));
  frame_->remove_from_parent();
  if (lights_button(item)) light_button(item, false);
}

void ClothesList::frame_first_row(bool framed) {
  if (framed) {
    move_frame_to(*this, first_row_corner());
  } else if (frame_->parent() == this) {
    // A frame that has since moved into a cell marks a piece on trial and stays there.
    frame_->remove_from_parent();
  }
}

// The list has a single frame sprite, so at most one row carries it.
void ClothesList::move_frame_to(Node& holder, Point corner) {
  holder.add(frame_, {.at = corner, .anchor = kBottomLeft});
}

Ref<LYShangChengTableView> LYShangChengTableView::create() {
  auto list = make<LYShangChengTableView>();
  list->show_part(Clothes_Type::kHair);
  return list;
}

LYShangChengTableView::LYShangChengTableView()
    : ClothesList({tutorial::kTryOnFromMall, tutorial::kRemoveMallFrame}),
      level_(player().getLevel()) {}

Records<LYClothesItem> LYShangChengTableView::pieces_of(Clothes_Type part) const {
  return store().getClothes().clothes_by_type(part);
}

void LYShangChengTableView::decorate_row(Node& cell, const LYClothesItem& item) const {
  if (item.is_owned()) return;
  if (!can_touch(item)) {
    cell.add(Sprite::create("pic/shopping/gj_yifusuo.png"),
             {.z = kLockDepth, .anchor = kBottomLeft});
    cell.add(ui_label(format("%d级", item.getLevel()), 25), {.at = kLockedLevel, .z = kLockDepth});
  }
  // Coins win when both prices are set, and a piece with neither shows 0 coins. Only a piece with
  // no coin price and at least 1 diamond gets the diamond tag.
  const bool in_coins = item.getCoin() > 0 || item.getGold() < 1;
  cell.add(in_coins ? price_tag(kCoinPriceTag, item.getCoin())
                    : price_tag(kDiamondPriceTag, item.getGold()),
           {.at = kPriceTag, .z = kPriceDepth});
}

Ref<LYYiGuiTableView> LYYiGuiTableView::create() {
  auto list = make<LYYiGuiTableView>();
  list->show_part(Clothes_Type::kHair);
  return list;
}

LYYiGuiTableView::LYYiGuiTableView()
    : ClothesList({tutorial::kTryOnFromWardrobe, tutorial::kRemoveWardrobeFrame}) {}

Records<LYClothesItem> LYYiGuiTableView::pieces_of(Clothes_Type part) const {
  return owned_clothes(part, store().getClothes());
}

void LYYiGuiTableView::try_on_first(const LYClothesItem& item) {
  // Uses put_on() rather than toggle(), so a piece that is already on stays on.
  put_on(item);
  frame_first_row(true);
}

}  // namespace heartroom
