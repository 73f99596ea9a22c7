#pragma once

#include <vector>

#include "platform/scene/Layer.h"
#include "platform/ui/MenuItem.h"

namespace stage {

inline constexpr int kMenuPriority = -128;

/// Turns touches into taps on the `MenuItem`s among its children. It claims and swallows only a
/// touch on a visible, enabled item that nothing hides or clips away. Its opacity cascades.
class Menu : public Layer {
 public:
  /// Sits at the window's centre, so its items are placed from there.
  static Ref<Menu> create(const std::vector<Ref<MenuItem>>& items = {});
  /// Sits at its parent's origin, so its items are placed in the parent's coordinates.
  static Ref<Menu> at_origin(int touch_priority = kMenuPriority);
  Menu();

  bool is_enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }

  /// Lines the items up, centred on the menu's position, `padding` apart.
  void align_in_row(float padding = 5);
  void align_in_column(float padding = 5);

  bool on_touch_began(const Touch& touch) override;
  void on_touch_moved(const Touch& touch) override;
  /// Activates the item under the finger.
  void on_touch_ended(const Touch& touch) override;
  /// Lets go of the item without activating it.
  void on_touch_cancelled(const Touch& touch) override;

 protected:
  /// An override must call this.
  void on_exit() override;

 private:
  MenuItem* item_at(Point in_window) const;
  void press(MenuItem* item);
  void align(Point direction, float padding);

  Ref<MenuItem> pressed_;
  bool enabled_ = true;
};

}  // namespace stage
