/*
 * Shows the choices in a scrolling table over a stretched background, and hides itself after a
 * choice or a touch outside. The table listens one priority ahead of the list, so rows get their
 * touches before the list swallows the rest. A choice is reported at once, while the list stays up
 * for a short pulse of the row.
 */
#include "widgets/LYSelectedBoxLayer.h"

#include "platform/ui/NineSlice.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -429;
constexpr int kTablePriority = -430;
constexpr int kRowLabelTag = 123;
constexpr float kFadeSeconds = 0.3f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

Ref<LYSelectedBoxLayer> LYSelectedBoxLayer::create(Size view, Size cell,
                                                   std::vector<std::string> choices,
                                                   Chosen chosen) {
  return make<LYSelectedBoxLayer>(view, cell, std::move(choices), std::move(chosen));
}

LYSelectedBoxLayer::LYSelectedBoxLayer(Size view, Size cell, std::vector<std::string> choices,
                                       Chosen chosen)
    : cell_size_(cell), choices_(std::move(choices)), chosen_(std::move(chosen)) {
  set_size(view);
  set_visible(false);
  // Lets the fade in `open` reach the background and the rows, not just this layer.
  set_cascades(true);
  listen_for_touches(kTouchPriority, Touches::kSwallow);
  add(NineSlice::create("pic/information/DropDown_entity.png", view), {.anchor = kBottomLeft});
  table_ = add(TableView::create(view, {.cell_size = cell,
                                        .count = [this] { return std::ssize(choices_); },
                                        .fill = method(&LYSelectedBoxLayer::fill_row),
                                        .touched = method(&LYSelectedBoxLayer::choose)}));
  table_->set_touch_priority(kTablePriority);
  // Filling the rows reads `choices_` and `cell_size_`, so both must be set by now.
  table_->reload();
}

void LYSelectedBoxLayer::open() {
  // A list that is already open does not start its fade again.
  if (is_visible()) return;
  set_visible(true);
  run(fade_in(kFadeSeconds));
}

void LYSelectedBoxLayer::completeCallBack() {
  // A touch outside may hide the list while the timer from `choose` still runs. Left alone, that
  // timer would close a list opened again in the meantime.
  cancel(&LYSelectedBoxLayer::completeCallBack);
  set_visible(false);
}

void LYSelectedBoxLayer::fill_row(Node& cell, int index) {
  cell.add(ui_label(choices_[index], 32, kYellow),
           {.at = cell_size_.centre(), .tag = kRowLabelTag});
}

bool LYSelectedBoxLayer::on_touch_began(const Touch& touch) {
  // A hidden list must refuse the touch, or it would swallow taps meant for what lies behind it.
  if (!is_shown()) return false;
  const Point in_table = table_->to_local(touch.location);
  log_line("posx:%f, posy:%f", in_table.x, in_table.y);
  if (!table_->contains(touch.location)) completeCallBack();
  return true;
}

void LYSelectedBoxLayer::choose(int index) {
  if (!is_visible()) return;
  // Numbers start at 1, so row 0 is reported as choice 1. The handler must leave the list alive,
  // as the steps below still use it.
  chosen_(choices_[index], index + 1);
  log_line("cell touched at index: %i---%s", index, choices_[index].c_str());
  log_line("---index: %d", index + 1);
  table_->cell(index)
      ->child(kRowLabelTag)
      ->run(sequence(scale_to(kPulseSeconds, 1.3f), scale_to(kPulseSeconds, 1)));
  // Timed by the list, since the row may scroll away and take its actions with it.
  after(2 * kPulseSeconds, &LYSelectedBoxLayer::completeCallBack);
}

}  // namespace heartroom
