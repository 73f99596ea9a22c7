#pragma once

#include "social/friends/PlayerListScreen.h"

namespace heartroom {

/// The friends screen, from which the player gives gifts, writes notes and goes visiting.
class LYHaoYouLayer : public PlayerListScreen {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYHaoYouLayer>()); }
  LYHaoYouLayer();

 private:
  void on_enter() override;
  void add_own_record_frame();

  Ref<Node> make_cell(int index, const Ref<LYShower>& player) const override;
  void add_actions_for(const std::string& player_id) override;
  void row_selected() override { own_highlight_->set_visible(false); }
  void button_released(const std::string& name) override;
  void enter_friends_home();

  Node* own_highlight_ = nullptr;
};

}  // namespace heartroom
