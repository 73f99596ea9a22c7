#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// A menu to lay over something that scrolls: it lets every touch through, and fires an item only
/// for a touch that never moved.
class TKMenu : public Menu {
 public:
  /// Sits at the window's centre, so its items are placed from there.
  static Ref<TKMenu> create(const std::vector<Ref<MenuItem>>& items = {});
  /// Sits at its parent's origin, so its items are placed in the parent's coordinates.
  static Ref<TKMenu> at_origin(int touch_priority = kMenuPriority);
  TKMenu();

  bool on_touch_began(const Touch& touch) override;
  void on_touch_moved(const Touch& touch) override;
  void on_touch_ended(const Touch& touch) override;

 private:
  void on_exit() override;

  bool moved_ = false;
};

}  // namespace heartroom
