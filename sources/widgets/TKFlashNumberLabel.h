#pragma once

#include "platform/ui/StripLabel.h"
#include "utils/prelude.h"

namespace heartroom {

/// Hears when a number starts and stops counting.
class TKFlashNumberLabelDelegate {
 public:
  virtual ~TKFlashNumberLabelDelegate() = default;
  virtual void will_number_scroll() = 0;
  virtual void did_number_stoped() = 0;
};

/// A number, drawn from a strip of the digits 0 to 9, that counts to each new value in steps.
class TKFlashNumberLabel : public StripLabel {
 public:
  /// Null when the picture cannot be loaded.
  static Ref<TKFlashNumberLabel> create_with_atlas(const std::string& strip_picture,
                                                   const std::string& text, int step,
                                                   float interval);
  TKFlashNumberLabel(const std::string& text, const std::string& strip_picture, Size cell, int step,
                     float interval);

  /// A count that is under way ends first. Values below 0 count as 0.
  void set_new_number(int value);
  void set_new_number(const std::string& text) { set_new_number(to_int(text)); }
  /// The sign does not matter: the count always heads for its target.
  void set_step(int step) { step_ = step; }
  void set_delegate(TKFlashNumberLabelDelegate* delegate) { delegate_ = delegate; }

 private:
  void tick();
  void finish_count();
  void show_value(int value);

  Weak<TKFlashNumberLabelDelegate> delegate_;
  int current_;
  int target_;
  int step_;
  float interval_;
};

}  // namespace heartroom
