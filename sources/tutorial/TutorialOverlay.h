#pragma once

#include "entry/layout.h"

namespace heartroom {

/// A clear layer that points a hand at the one thing to tap and keeps every other touch from the
/// screen below.
class TutorialOverlay : public Layer {
 public:
  // In a wide window a thing moves right by its `drift` times the margin on one side.
  static constexpr float kWithRightEdge = 1;
  static constexpr float kWithLeftEdge = -1;

  static constexpr int kHandTag = 26214;
  /// The hand of the shop's lesson and of the achievement's take button.
  static constexpr int kTakeHandTag = 819;

  /// A touch area, measured from the window's centre.
  struct Area {
    bool contains(const Touch& touch) const;

    Rect rect;
    float drift = 0;
  };

  /// Placed by its lower-left corner. It points up and to the right until it is turned.
  struct Hand {
    Spot at;
    float rotation = 0;
    bool flipped = false;
    float drift = 0;
    int tag = kHandTag;
  };

  /// The bubble that answers a miss.
  struct Tip {
    Spot frame;
    Spot arrow;
    float arrow_rotation = 90;
    bool arrow_flipped = true;
    float drift = 0;
  };

  bool on_touch_began(const Touch& touch) final { return judge(touch) == Verdict::kClaim; }

 protected:
  enum class Verdict { kClaim, kPass };

  static constexpr int kBeforeMenus = -129;
  /// The hub and the room have controls of their own in front of their menus.
  static constexpr int kBeforePanels = -278;

  static constexpr int kHintTag = 13107;

  explicit TutorialOverlay(int touch_priority);

  static void log_position(const Touch& touch);

  void on_exit() override { purge_unused_pictures(); }

  Sprite& add_hand(const Hand& hand);
  void remove_hand(int tag = kHandTag);

  /// Shows a tip, in place of the one that is shown.
  void creatTishi(const Tip& tip);
  void remove_tip() { tip_->remove_children(); }

  /// Shows a hint, in place of any other. It counts as read after `reading_seconds`.
  Sprite& creatImage(const char* picture, float reading_seconds = 0, int tag = kHintTag);
  void remove_hint();
  /// Removes the hint if it has been read, and returns whether it did.
  bool dismiss_hint();

 private:
  /// Acts on a touch that begins, and decides whether it goes on to the screen.
  virtual Verdict judge(const Touch& touch) = 0;

  Node* tip_;
  int hint_tag_ = kHintTag;
  bool hint_read_ = false;
};

}  // namespace heartroom
