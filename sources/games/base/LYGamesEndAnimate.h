#pragma once

#include "widgets/ModalLayer.h"

namespace heartroom {

/// Whose home a mini-game is played in.
enum class eGamebelong { kHome = 1, kFriend = 2 };

/// What a won game brought.
struct GameGains {
  int exp = 0;
  int mood = 0;
};

/// The card that celebrates a won mini-game. Once it has played, a touch leaves the game.
class LYGamesEndAnimate : public ModalLayer {
 public:
  static constexpr int kDepth = 100;

  static Ref<LYGamesEndAnimate> create(eGamebelong kind, GameGains result) {
    return make<LYGamesEndAnimate>(kind, result);
  }
  LYGamesEndAnimate(eGamebelong kind, GameGains result);

  bool on_touch_began(const Touch& touch) override;

 private:
  // Each step begins when the animation of the one before ends.
  void show_title_word(std::size_t index);
  /// Shows the band.
  void callBack5();
  /// Shows the gains and the stars.
  void callBack6();

  void show_gains();
  void delayToExit() { may_leave_ = true; }

  eGamebelong kind_;
  GameGains result_;
  bool may_leave_ = false;
};

}  // namespace heartroom
