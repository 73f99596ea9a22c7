#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// The plate with the current companion's name and mood. It also wears his mood down.
class MoodPlate : public Sprite {
 public:
  MoodPlate();

  /// Counts one point of energy gained in the room; every so many, his mood falls.
  void count_energy_point();
  void show_new_name(const std::string& name);

 private:
  void xinqingAndname(int mood);
  void show_name(const std::string& name, float size);

  int points_until_drop_;
  Node* icon_ = nullptr;
  Label* name_;
};

}  // namespace heartroom
