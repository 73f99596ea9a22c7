#pragma once

#include <functional>

#include "core/ScreenLayer.h"
#include "core/model/PrankCounts.h"

namespace heartroom {

/// The marks that friends left on the current companion, and the three ways to be rid of them:
/// one by one, all at once, or by a touch anywhere when only the costume is left.
class PrankCleaning : public ScreenLayer {
 public:
  enum class Way { kMarkByMark, kAllAtOnce };

  /// Whether the current companion carries marks or the costume.
  static bool is_needed();

  /// `cleaned` is called once nothing is left, after this layer has removed itself.
  PrankCleaning(Handler<Way> cleaned, std::function<bool()> is_covered);

  bool on_touch_began(const Touch&) override { return true; }
  void on_touch_ended(const Touch& touch) override;

 private:
  void on_enter() override;
  void zgButton();
  void emptyCallBack();
  void clean_mark(PrankKind kind, MenuItem& mark);
  void notification_228_callback();
  void notification_915_callback() { finish(Way::kAllAtOnce); }
  void notification_916_callback() { finish(Way::kAllAtOnce); }
  void finish(Way way);

  Handler<Way> cleaned_;
  PrankCounts left_;
  PrankKind tapped_kind_{};
  Node* tapped_mark_ = nullptr;
};

}  // namespace heartroom
