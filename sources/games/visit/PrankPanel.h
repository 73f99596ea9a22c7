#pragma once

#include <map>
#include <optional>

#include "core/model/PrankCounts.h"
#include "utils/prelude.h"

namespace heartroom {

/// The prank button of a friend's home and the four icons that fly in for it. While they are in,
/// the panel takes every touch, and one beside them sends them off again.
class PrankPanel : public Layer {
 public:
  /// Name the fields in this order.
  struct Setup {
    Callback opened;
    Handler<PrankKind> chosen;
  };

  explicit PrankPanel(Setup setup);

  void show_pranks_left(const PrankCounts& counts);
  /// While a prank is under way, touches are swallowed and do nothing.
  void set_touch_allowed(bool allowed) { touch_allowed_ = allowed; }

  bool on_touch_began(const Touch& touch) override;
  void on_touch_ended(const Touch& touch) override;

 private:
  struct Icon {
    Sprite* sprite;
    Label* count;
  };

  void add_icon(PrankKind kind);
  void zgCallBack();
  void button_Go_Action();
  void button_By_Action();
  /// 1 flies the icons in and -1 out. Returns how long the slowest takes.
  float fly_icons(float direction);

  Setup setup_;
  Menu* button_menu_;
  std::map<PrankKind, Icon> icons_;
  bool closed_ = true;
  bool touch_allowed_ = true;
  std::optional<PrankKind> pressed_;
  bool pressed_outside_ = false;
};

}  // namespace heartroom
