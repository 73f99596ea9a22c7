/*
 * Declares the layer that LYLevelUp lays on the running scene when the player takes a level of at
 * most 5, built for that one level number.
 */
#pragma once

#include "core/ScreenLayer.h"

namespace heartroom {

/// Shows what one of the tutorial's levels, 1 to 5, has granted, and hands over to the next step.
class LYLevelRewardLayer : public ScreenLayer {
 public:
  static Ref<LYLevelRewardLayer> create(int level) { return make<LYLevelRewardLayer>(level); }
  explicit LYLevelRewardLayer(int level);

  bool on_touch_began(const Touch&) override;

 private:
  void on_enter() override;
  void init_contents();
  void add_take_button(const Ref<Label>& caption);
  void on_btn_take_clicked(MenuItem& button);
  void hand_over(const char* notification);

  void show_clothes();
  void fly_clothes_to_wardrobe();
  void on_reward_finished();

  void show_money();

  void show_quiz();
  void on_question_option_clicked(MenuItem& bar, bool right);
  void show_note();

  void request_hub();
  void notification_901_callback();
  void notification_http_error(int status);
  void offer_retry_by_touch();

  // level_ and the two panels have no initialiser, so the constructor must set all three before
  // anything reads them; the other pointers start as null.
  int level_;
  bool retry_on_touch_ = false;
  Node* large_panel_;
  Node* small_panel_;
  std::vector<Node*> clothes_;
  Menu* answers_ = nullptr;
  Node* hint_ = nullptr;
};

}  // namespace heartroom
