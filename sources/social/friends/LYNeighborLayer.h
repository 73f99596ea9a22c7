#pragma once

#include "social/friends/PlayerListScreen.h"

namespace heartroom {

/// The neighbours screen: random strangers or the players that a search found, and the day's two
/// flower rewards.
class LYNeighborLayer : public PlayerListScreen {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYNeighborLayer>()); }
  LYNeighborLayer();

 private:
  void on_enter() override;
  /// Builds the flower counters and their rewards afresh.
  void creatButton();
  void add_search_buttons();
  void creatStrangerLayer();

  Ref<Node> make_cell(int index, const Ref<LYShower>& player) const override;
  void add_actions_for(const std::string& player_id) override;
  void button_released(const std::string& name) override;
  void notification_203_callback();
  void notification_209_send_message();

  void sousuo1Callback();
  void sousuo2Callback();

  Node* flower_rewards_ = nullptr;
  /// From the tap on the flower button until the server has answered.
  bool flower_under_way_ = false;
};

}  // namespace heartroom
