#pragma once

#include "games/base/LYGameBaseScene.h"

namespace heartroom {

/// The sleep game: catch the ghosts before three of them get past the sleeping companion.
class LYSleepScene : public LYGameBaseScene {
 public:
  /// The frames of a ghost on its way and of one that fades after being caught, and whether a
  /// ghost that gets past is written to the log.
  struct Ghosts {
    const char* flying;
    const char* caught;
    bool logs_escapes;
  };
  static constexpr Ghosts kHomeGhosts{
      .flying = "sj_ghost_catched.png", .caught = "sj_ghost_flew.png", .logs_escapes = false};

  explicit LYSleepScene(Ghosts ghosts = kHomeGhosts);

  bool on_touch_began(const Touch& touch) override;

 private:
  void init_contant();
  void update();
  void create_ghost();
  void catch_ghost(Sprite& ghost);
  void purge_after_animation(Node& ghost);
  void lose_heart();
  /// Ends the game, and says so, when no heart is left.
  bool check_failed();

  Ghosts ghosts_;
  Sprite* background_ = nullptr;
  Sprite* sleeper_ = nullptr;
  /// Those that are left.
  std::vector<Sprite*> hearts_;
  float hit_radius_ = 0;
  bool started_ = false;
  int frame_count_ = 0;
  int spawn_interval_;
  int ghosts_gone_ = 0;
};

}  // namespace heartroom
