#pragma once

#include <optional>

#include "widgets/TKMaskLayer.h"

namespace heartroom {

/// Hears that the reel has come to rest.
class LYCommonRewardMaskLayerDelegate {
 public:
  virtual ~LYCommonRewardMaskLayerDelegate() = default;
  virtual void onScrollFinished() = 0;
};

/// The slot-machine reel of the daily draw, which stops on a reward that is already decided.
class LYCommonRewardMaskLayer : public TKMaskLayer {
 public:
  /// The reward type is 1 for coins, 2 for diamonds and 3 for energy. The reel spins as soon as it
  /// is on stage; without a reward it stays empty and still.
  static Ref<LYCommonRewardMaskLayer> create_with_reward(std::optional<int> reward_type,
                                                         LYCommonRewardMaskLayerDelegate* delegate);
  /// The picture of a reward type; empty for an unknown one.
  static std::string icon_picture(int reward_type);

  LYCommonRewardMaskLayer(std::optional<int> reward_type,
                          LYCommonRewardMaskLayerDelegate* delegate);

  int get_reward_type() const { return reward_type_; }

 private:
  void on_exit() override;
  void init_content_view();
  Node* add_strip(float y, int last_icon);
  void spin();
  void adjust_speed();
  void move_strips();
  void on_stop();

  Weak<LYCommonRewardMaskLayerDelegate> delegate_;
  int reward_type_;
  Node* first_strip_ = nullptr;
  Node* second_strip_ = nullptr;
  int tick_ = 0;
  // Where the reel comes to rest depends on this being single precision.
  float speed_ = 0;
};

}  // namespace heartroom
