#pragma once

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "games/base/LYGamesEndAnimate.h"
#include "games/visit/PHaoYouLayer.h"

namespace heartroom {

/// Moves a home game to a friend's home: the win is reported for the friend's companion, the end
/// card shows no gains, and every way out leads back to the visit.
template <class HomeGame>
class PGameBaseScene : public HomeGame {
 public:
  using HomeGame::HomeGame;

 private:
  typename HomeGame::ClosePlace close_place() const override { return {{0.43, 0.43}, 2000}; }
  Ref<Scene> way_back() const override { return PHaoYouLayer::current_visit_scene(); }

  void report_win() override {
    this->on_reply(Command::kFinishFriendGame, &PGameBaseScene::notification_222_callback);
    net().http_222_complete_other_live(user_id(), store().getOther_ID(), store().getNanchongID(),
                                       this->getLive_id());
  }

  void notification_222_callback() {
    this->add(LYGamesEndAnimate::create(eGamebelong::kFriend, {}),
              {.z = LYGamesEndAnimate::kDepth});
  }

  void on_exit() override {
    log_line("PGameBaseScene::onExit()");
    HomeGame::on_exit();
  }
};

}  // namespace heartroom
