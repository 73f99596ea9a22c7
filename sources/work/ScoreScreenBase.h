#pragma once

#include "core/model/LYTasks.h"
#include "entry/LYBaseScene.h"
#include "widgets/TKFlashNumberLabel.h"

namespace heartroom {

/// What the score screen and its tutorial twin share: the companion, his comment on the rating,
/// and the pay counting up.
class ScoreScreenBase : public LYBaseScene, public TKFlashNumberLabelDelegate {
 public:
  /// Values of `TaskRewards::mood`.
  static constexpr int kMoodLoweredPay = 0;
  static constexpr int kMoodNeutral = 1;
  static constexpr int kMoodRaisedPay = 2;

  static Ref<Label> comment_label(std::string comment);

  void will_number_scroll() override {}
  void did_number_stoped() override { update_display(); }

 protected:
  void on_enter() override;
  void on_menuitem_back() override;
  void init_contant(const TaskRewards& rewards);

 private:
  void show_friend_open();
};

}  // namespace heartroom
