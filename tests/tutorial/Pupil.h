#pragma once

#include <string>

#include "tests/support/Journey.h"

namespace heartroom {

/// A new player who taps only where the tutorial's hand points. Each step ends on the screen where
/// the next one starts.
class Pupil : public Player {
 public:
  /// Plays the steps from the present level on, starting in the room, until `level` is reached.
  void learn_until(int level);

  /// From now on each step leaves a screenshot.
  void take_pictures() { takes_pictures_ = true; }

  void unlock_starter(int companion);
  /// The same, and on into his room.
  void choose_companion(int companion);
  void play_first_story();
  /// Returns false if the story ended instead.
  bool read_to_next_choice();
  void finish_first_story();
  void take_first_gift();
  void walk_to_work();
  /// From the task's plate to the tap on the save button.
  void follow_hand_through_shop();
  /// The same, and back to the plate.
  void dress_for_task();
  void go_out();
  void take_level_up();
  void take_wages();
  void pass_quiz();
  void start_sleep_game();
  void win_the_game_pointed_at();
  void walk_to_achievements();
  void take_achievement();

  /// Starts the game again, and enters the companion's room from the hub.
  void come_back();

  /// Of the hand that came out last, or of the one so many before it.
  Point fingertip(int hands_back = 0);
  void follow_hand(const std::string& step, int hands_back = 0);
  void read_hint(const std::string& picture);
  bool shows_hand() const { return !hands().empty(); }
  std::vector<Node*> hands() const;

 private:
  void play_level();
  void photograph(const std::string& step);

  int companion_ = 101;
  bool takes_pictures_ = false;
};

}  // namespace heartroom
