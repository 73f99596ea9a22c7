#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "tests/support/StageDriver.h"
#include "tests/whole/Dice.h"

namespace heartroom {

/// The node's class, without namespaces or template arguments.
std::string class_of(const Node& node);

/// Chooses where a monkey touches: mostly on controls that no popup covers, and among them on those
/// that it has tried least, which is what takes it to the far corners of the game.
class Aim {
 public:
  enum class Gesture { kTap, kDrag };

  explicit Aim(Dice& dice) : dice_(dice) {}

  /// `shown` holds every visible node, front first.
  Point choose(const std::vector<Node*>& shown, Gesture gesture = Gesture::kTap);
  Point anywhere();

 private:
  struct Target {
    Rect area;
    int* tries;
    float weight;
  };

  std::vector<Target> targets_among(const std::vector<Node*>& shown, Gesture gesture);
  Point inside(const Rect& area);

  Dice& dice_;
  std::unordered_map<std::string, int> tries_;
};

}  // namespace heartroom
