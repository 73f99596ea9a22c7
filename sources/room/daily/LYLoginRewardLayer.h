/*
 * Declares the calendar layer, which builds its cells once, on construction, and later changes
 * only their marks and the count as replies arrive.
 */
#pragma once

#include "core/ScreenLayer.h"

namespace heartroom {

class CalendarDay;

/// The month's sign-in calendar, which lies over the hub.
class LYLoginRewardLayer : public ScreenLayer {
 public:
  static Ref<LYLoginRewardLayer> create() { return make<LYLoginRewardLayer>(); }
  LYLoginRewardLayer();

  bool on_touch_began(const Touch& touch) override;

 private:
  void on_enter() override;
  void init_View();
  void add_extra_sign_in_button();
  void addButtons(Node& board);
  void show_count(int days);

  void closeItemCallback() { remove_from_parent(); }
  void menuItemCallback(CalendarDay& today);
  void vipItemCallback();
  void notification_104_callback();
  void notification_109_callback(const Notice& signed_days);
  void show_reward();

  // Serves as the parent of the count and the card, and as the area outside which a touch closes
  // the layer.
  Node* backdrop_ = nullptr;
  Label* count_ = nullptr;
  // In day order; the menu owns the cells.
  std::vector<CalendarDay*> days_;
};

}  // namespace heartroom
