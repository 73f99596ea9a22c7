#include "widgets/TKMenu.h"

namespace heartroom {

Ref<TKMenu> TKMenu::create(const std::vector<Ref<MenuItem>>& items) {
  auto menu = make<TKMenu>();
  int z = 0;
  for (const auto& item : items) menu->add(item, {.z = z++});
  return menu;
}

Ref<TKMenu> TKMenu::at_origin(int touch_priority) {
  auto menu = make<TKMenu>();
  menu->set_position({0, 0});
  menu->set_touch_priority(touch_priority);
  return menu;
}

TKMenu::TKMenu() { listen_for_touches(kMenuPriority, Touches::kPassOn); }

bool TKMenu::on_touch_began(const Touch& touch) {
  moved_ = false;
  return Menu::on_touch_began(touch);
}

void TKMenu::on_touch_moved(const Touch& touch) {
  moved_ = true;
  Menu::on_touch_moved(touch);
}

void TKMenu::on_touch_ended(const Touch& touch) {
  if (moved_) {
    Menu::on_touch_cancelled(touch);
  } else {
    Menu::on_touch_ended(touch);
  }
}

void TKMenu::on_exit() {
  Menu::on_exit();
  purge_unused_pictures();
}

}  // namespace heartroom
