/*
 * Keeps nodes only for the rows in view. A reload takes the row count, sizes the content and sets
 * the offset, which leads to offset_changed, as scrolling does. That retires the cells that left
 * and fills those that arrived, with spare_ holding nodes between uses.
 */
#include "platform/ui/TableView.h"

#include <algorithm>
#include <cmath>

namespace stage {

Ref<TableView> TableView::create(Size view, Rows rows, Axis axis) {
  return make<TableView>(view, std::move(rows), axis);
}

TableView::TableView(Size view, Rows rows, Axis axis)
    : ScrollView(view, Node::create(), axis), rows_(std::move(rows)) {}

void TableView::reload() {
  // No index lies in this range, so every shown cell is emptied, and the offset set below fills
  // those in view again.
  retire_cells_outside(0, -1);
  const bool has_extent = rows_.cell_size.width > 0 && rows_.cell_size.height > 0;
  // Cells without extent count as no rows, which keeps index_at from dividing by zero.
  const int count = has_extent ? std::max(0, rows_.count()) : 0;
  const bool same_rows = std::exchange(count_, count) == count;
  const Point all = rows_.cell_size.at(count, count);
  content().set_size(axis() == Axis::kVertical ? Size{width(), all.y} : Size{all.x, height()});
  same_rows ? set_offset(held_to_range(offset())) : scroll_to_start();
}

Node* TableView::cell(int index) const {
  const auto found = shown_.find(index);
  return found == shown_.end() ? nullptr : found->second.get();
}

Rect TableView::area_of(int index) const {
  const Size cell = rows_.cell_size;
  return {axis() == Axis::kVertical ? cell.at(0, count_ - 1 - index) : cell.at(index, 0), cell};
}

int TableView::index_at(Point in_content) const {
  const float cells = axis() == Axis::kVertical
                          ? (content().height() - in_content.y) / rows_.cell_size.height
                          : in_content.x / rows_.cell_size.width;
  // A point before the first row gives -1 and one past the last gives count_. Clamping before the
  // cast keeps far points within an int.
  return static_cast<int>(std::floor(std::clamp(cells, -1.0f, static_cast<float>(count_))));
}

void TableView::offset_changed() {
  if (count_ == 0) return;
  // These are the view's top left and bottom right in the content's coordinates. With a view 100
  // high, ten rows of 40 and a y of -300, they lie at 400 and 300, which gives rows 0 to 2.
  const int first = std::max(0, index_at(size().at(0, 1) - offset()));
  const int last = std::min(count_ - 1, index_at(size().at(1, 0) - offset()));
  // Retiring comes first, so that arriving rows can use the nodes just freed.
  retire_cells_outside(first, last);
  for (int index = first; index <= last; ++index) {
    if (!shown_.contains(index)) show_cell(index);
  }
}

void TableView::show_cell(int index) {
  if (spare_.empty()) spare_.push_back(Node::create());
  const Ref<Node> cell = shown_[index] = spare_.back();
  spare_.pop_back();
  cell->set_size(rows_.cell_size);
  content().add(cell, {.at = area_of(index).origin()});
  rows_.fill(*cell, index);
}

void TableView::retire_cells_outside(int first, int last) {
  std::erase_if(shown_, [&](const auto& entry) {
    const auto& [index, cell] = entry;
    if (index >= first && index <= last) return false;
    cell->remove_from_parent();
    cell->remove_children();
    spare_.push_back(cell);
    return true;
  });
}

void TableView::tapped(const Touch& touch) {
  // The finger may lift outside the view although the touch began inside it.
  if (count_ == 0 || !rows_.touched || !contains(touch.location)) return;
  const int index = index_at(content().to_local(touch.location));
  if (index >= 0 && index < count_) rows_.touched(index);
}

}  // namespace stage
