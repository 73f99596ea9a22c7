/*
 * Shows the owned companions in a sideways table and keeps track of the one picked. A cell's index
 * is the companion's place in companions_, which is read once at construction. The pick is held
 * twice, as an index in selected_ and as an id in the data store, and both must change together.
 * One frame and two effects serve the whole table and are moved to the cell that is picked.
 */
#include "social/show_off/LYXiuTableView.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "dressing/DressedFigure.h"
#include "entry/layout.h"
#include "platform/ui/TableView.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr Size kCell{290, 716};
// Exactly two cells wide; the corner's -290 is half of that, which centres the view.
constexpr Size kView{580, 716};
constexpr Spot kViewCorner{-290, 0.2};
constexpr Point kFigure{150, 320};
constexpr float kFigureScale = 0.85f;
// This and the next point are measured in the cell, but the figure is scaled and has its own
// origin. on_figure turns {166, 50} into about {18.8, -317.6}.
constexpr Point kShadow{166, 50};
constexpr Point kSkinMark{95, 350};

/// A place in the cell, as the figure measures it.
constexpr Point on_figure(Point at) { return (at - kFigure) * (1 / kFigureScale); }

constexpr int kCardDepth = 2;
constexpr int kFrameDepth = 3;
constexpr int kFigureDepth = 9;
constexpr int kBackEffectDepth = 13;
constexpr int kFrontEffectDepth = 20;

void play_effect(Node& cell, const Ref<Sprite>& effect, const char* frames, int z) {
  constexpr int kFrameCount = 11;
  cell.add(effect, {.z = z, .anchor = kBottomLeft})
      ->run(animate(TKAppUtils::animationWithFrame(frames, kFrameCount, 1, 0.1f)));
}

}  // namespace

LYXiuTableView::LYXiuTableView() : companions_(store().getManpets().owned_ids()) {
  // The sheets have to be loaded before from_sheet can find their frames by name.
  load_sheet("pic/xiunanchong/xnc_hou.plist");
  load_sheet("pic/xiunanchong/xnc_qian.plist");
  frame_ = Sprite::create("pic/xiunanchong/xnc_xuanzhong.png");
  back_effect_ = Sprite::from_sheet("xnc_hou1.png");
  front_effect_ = Sprite::from_sheet("xnc_qian1.png");

  // The opening pick has to be set before reload, because fill_cell compares against selected_.
  // With companions 3, 7 and 9 and 7 on show, it becomes index 1.
  const auto shown = std::ranges::find(companions_, store().getSocial().getShower()->getPet_id());
  if (shown != companions_.end()) {
    selected_ = static_cast<int>(shown - companions_.begin());
    store().setXiuID(*shown);
  }

  table_ = add(TableView::create(kView,
                                 {.cell_size = kCell,
                                  .count = [this] { return manPages(); },
                                  .fill = method(&LYXiuTableView::fill_cell),
                                  .touched = method(&LYXiuTableView::cell_touched)},
                                 Axis::kHorizontal),
               {.at = kViewCorner});
  table_->set_bounces(manPages() < 2);
  table_->reload();
}

void LYXiuTableView::fill_cell(Node& cell, int index) {
  const int companion = companions_[index];
  cell.add(Sprite::create("pic/xiunanchong/xnc_kuang.png"),
           {.z = kCardDepth, .anchor = kBottomLeft});
  cell.add(DressedFigure::create({.companion = companion,
                                  .outfit = store().getClothes().outfit_of(companion),
                                  .shadows = 1,
                                  .skin = wears_skin(companion),
                                  .shadow_at = on_figure(kShadow),
                                  .skin_at = on_figure(kSkinMark)}),
           {.at = kFigure, .z = kFigureDepth, .scale = kFigureScale});
  // A cell filled while picked gets the frame alone; the effects are started by a touch.
  if (index == selected_) put_frame_on(cell);
}

void LYXiuTableView::cell_touched(int index) {
  // The marks leave their old cell first, since a node can hang under one parent at a time.
  for (Sprite* mark : {frame_.get(), back_effect_.get(), front_effect_.get()}) {
    mark->remove_from_parent();
  }
  // A second touch takes the pick back. An empty selected_ equals no index, so the first touch
  // needs no check of its own.
  if (index == selected_) {
    selected_.reset();
    store().setXiuID(0);
    return;
  }
  selected_ = index;
  store().setXiuID(companions_[index]);
  Node& cell = *table_->cell(index);
  put_frame_on(cell);
  play_effect(cell, back_effect_, "xnc_hou%d.png", kBackEffectDepth);
  play_effect(cell, front_effect_, "xnc_qian%d.png", kFrontEffectDepth);
}

void LYXiuTableView::put_frame_on(Node& cell) {
  cell.add(frame_, {.z = kFrameDepth, .anchor = kBottomLeft});
}

}  // namespace heartroom
