#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/render/Canvas.h"
#include "tests/support/Journey.h"
#include "tests/whole/Aim.h"

namespace heartroom {

/// Plays the game at random, the same way for the same seed. It writes each input to the log.
class Monkey {
 public:
  Monkey(Player& game, std::uint32_t seed) : game_(game), dice_(seed) {}

  /// Gives at least so many inputs, and goes on until the scene changes; but it stops as soon as
  /// the game quits. Throws when the scene cannot be left, or waits for a reply that is not coming.
  void play(int inputs);

  int inputs_given() const { return inputs_given_; }
  /// Whether the scene has lasted so long that the monkey may be caught in it.
  bool is_lingering() const;
  /// The class of every layer that has been on screen.
  const std::set<std::string>& layers_seen() const { return layers_seen_; }

 private:
  void give_input();
  void let_time_pass();
  void look_around();
  void note_layers(const std::vector<Node*>& nodes);
  void check_progress();

  void tap();
  void hammer();
  void read_on();
  void drag();
  void hold();
  void press_back();
  void type();
  void tilt();
  void leave_and_return();
  void win_mini_game();

  Player& game_;
  Dice dice_;
  Aim aim_{dice_};
  Canvas canvas_;
  std::vector<Node*> shown_;
  std::set<std::string> layers_seen_;
  Weak<Scene> scene_;
  bool has_back_key_ = true;
  int inputs_given_ = 0;
  int inputs_in_scene_ = 0;
  int inputs_under_idle_indicator_ = 0;
};

}  // namespace heartroom
