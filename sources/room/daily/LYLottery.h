#pragma once

#include "core/model/LYDailyMission.h"
#include "widgets/LYCommonRewardMaskLayer.h"
#include "widgets/TKFlashNumberLabel.h"

namespace heartroom {

/// The chest and lever beside a daily mission or the quiz. It only shows what the server decided.
class LYLottery : public Layer,
                  public TKFlashNumberLabelDelegate,
                  public LYCommonRewardMaskLayerDelegate {
 public:
  /// The draw is placed by its middle, at half size.
  static Ref<LYLottery> create_with_reward(const DailyReward& reward);
  explicit LYLottery(const DailyReward& reward);

  /// Whether a point of the parent is near enough to count as a tap on the draw.
  bool is_tapped_at(Point point) const;
  /// Pulls the lever, spins the reel and counts the amount. Then it stops the loading indicator.
  void startHandlerAnimation();

  void onScrollFinished() override;
  void will_number_scroll() override {}
  void did_number_stoped() override;

 private:
  void on_exit() override;
  void show_takeable();
  void show_taken();
  void start_reel();
  TKFlashNumberLabel* add_number_box(float drop, const std::string& text);

  DailyReward reward_;
  /// The lock, or the chest with its flash.
  Node* closed_look_;
  Sprite* lever_;
};

}  // namespace heartroom
