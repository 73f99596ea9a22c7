#pragma once

#include "utils/TKAppUtils.h"
#include "widgets/ModalLayer.h"

namespace heartroom {

/// The celebration of a new level. Taking it opens the reward of the tutorial's levels.
class LYLevelUp : public ModalLayer {
 public:
  static constexpr int kDepth = 2222;

  static Ref<LYLevelUp> create(LevelUpInfo info) { return make<LYLevelUp>(std::move(info)); }
  static Ref<LYLevelUp> for_level(int level) {
    return create(TKAppUtils::format_levelup_info(level));
  }
  /// When the last reply raised the player to a level past the tutorial's, tells the top bar and
  /// celebrates on `parent`.
  static void show_if_due(Node& parent);

  explicit LYLevelUp(LevelUpInfo info);

  bool on_touch_began(const Touch& touch) override;

 private:
  void on_enter() override;
  bool has_reward() const;

  void show_step1();
  void show_step2();
  void show_step3();
  void show_step4();
  void show_step5();
  void star_number_anim();
  void add_text_panel();
  void show_firework();
  void on_btn_take_clicked();

  LevelUpInfo info_;
  Node* back_;
  Node* middle_;
  Node* front_;
  Menu* menu_;
  Node* number_ = nullptr;
};

}  // namespace heartroom
