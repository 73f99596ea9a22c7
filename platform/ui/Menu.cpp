/*
 * Tracks the item under the finger and activates it on release. The touch handlers all go through
 * `press`, which moves the selected look from the old item to the new one, so at most one item is
 * held at a time. Sliding between items switches the hold, and sliding off them drops it.
 */
#include "platform/ui/Menu.h"

#include <cmath>

#include "platform/scene/Director.h"

namespace stage {

Ref<Menu> Menu::create(const std::vector<Ref<MenuItem>>& items) {
  auto menu = make<Menu>();
  for (const auto& item : items) menu->add(item, {.z = static_cast<int>(menu->children().size())});
  return menu;
}

Ref<Menu> Menu::at_origin(int touch_priority) {
  auto menu = create();
  menu->set_position({});
  menu->set_touch_priority(touch_priority);
  return menu;
}

Menu::Menu() {
  set_position(centre());
  set_cascades(true);
  listen_for_touches(kMenuPriority, Touches::kSwallow);
}

void Menu::align_in_row(float padding) { align({1, 0}, padding); }

void Menu::align_in_column(float padding) { align({0, -1}, padding); }

void Menu::align(Point direction, float padding) {
  const auto extent = [direction](const Node& item) {
    return std::abs(direction.x != 0 ? item.width() * item.scale_x()
                                     : item.height() * item.scale_y());
  };
  // Starts below zero because there is one gap fewer than items. In a row, items 40 and 60 wide
  // with padding 5 total 105, so their centres land at -32.5 and 22.5.
  float total = -padding;
  for (const auto& item : children()) total += extent(*item) + padding;
  float edge = -total / 2;
  for (const auto& item : children()) {
    item->set_position(direction * (edge + extent(*item) / 2));
    edge += extent(*item) + padding;
  }
}

MenuItem* Menu::item_at(Point in_window) const {
  if (!is_shown() || is_clipped_at(in_window)) return nullptr;
  for (const auto& child : children()) {
    auto* item = dynamic_cast<MenuItem*>(child.get());
    if (item && item->is_visible() && item->is_enabled() && item->contains(in_window)) return item;
  }
  return nullptr;
}

void Menu::press(MenuItem* item) {
  if (item == pressed_.get()) return;
  if (pressed_) pressed_->set_selected(false);
  pressed_ = item;
  if (pressed_) pressed_->set_selected(true);
}

bool Menu::on_touch_began(const Touch& touch) {
  press(enabled_ ? item_at(touch.location) : nullptr);
  return pressed_ != nullptr;
}

void Menu::on_touch_moved(const Touch& touch) { press(item_at(touch.location)); }

void Menu::on_touch_ended(const Touch&) {
  // Held here because `press` clears `pressed_` and the callback may remove the item. An item that
  // has left this menu since it was pressed is not activated.
  const Ref<MenuItem> item = pressed_;
  press(nullptr);
  if (item && enabled_ && item->parent() == this) item->activate();
}

void Menu::on_touch_cancelled(const Touch&) { press(nullptr); }

void Menu::on_exit() { press(nullptr); }

}  // namespace stage
