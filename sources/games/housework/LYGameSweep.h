#pragma once

#include "games/base/LYGameBaseScene.h"
#include "games/housework/Carrier.h"
#include "games/housework/LYGarbage.h"
#include "platform/ui/ProgressBar.h"

namespace heartroom {

/// The housework game: catch thirty falling things, and no bombs, before the time runs out.
class LYGameSweep : public LYGameBaseScene {
 public:
  /// What differs at a friend's home.
  struct Rules {
    Carrier::Handling handling;
    /// Whether thirty points win only while the time bar stands above 0 %, which it does but for
    /// the moments between its first emptying and its filling.
    bool win_needs_a_started_bar;
  };
  static constexpr Rules kHomeRules{.handling = Carrier::Handling::kSteady,
                                    .win_needs_a_started_bar = true};

  explicit LYGameSweep(Rules rules = kHomeRules);

  bool on_touch_began(const Touch& touch) override;
  void on_touch_moved(const Touch& touch) override;
  void on_touch_ended(const Touch&) override { figure_->set_dragged(false); }
  void on_tilt(float x) override;

 private:
  enum class Phase { kCountdown, kGoSign, kPlaying };

  void setupView(Carrier::Handling handling);
  void add_bar_light();
  void count_down();
  void show_go_sign();
  void schedules();
  void crecteGarbage();
  void update();
  void checkForCollision();
  void remove_thing(LYGarbage* thing);
  void set_score(int score);
  void gameOver(bool won);

  bool win_needs_a_started_bar_;
  Carrier* figure_ = nullptr;
  ProgressBar* time_bar_ = nullptr;
  Sprite* bar_light_ = nullptr;
  Label* score_label_ = nullptr;
  std::vector<LYGarbage*> falling_;
  Phase phase_ = Phase::kCountdown;
  int score_ = 0;
};

}  // namespace heartroom
