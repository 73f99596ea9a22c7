#pragma once

#include <functional>
#include <memory>

namespace stage {

class Node;

/// The description of a change over time. It is an immutable value: copy it freely and run it on
/// any number of nodes. `actions.h` has the ready-made ones.
class Action {
 public:
  /// Brings one run of the action to a time. Eases may ask for times outside the duration.
  using Player = std::function<void(double seconds)>;
  /// Begins one run: notes the node's state and returns the run's player.
  using Starter = std::function<Player(Node&)>;

  Action(double duration, Starter starter);

  /// Infinite for an endless action.
  double duration() const { return duration_; }
  Player start(Node& node) const { return (*starter_)(node); }

 private:
  double duration_;
  std::shared_ptr<const Starter> starter_;
};

}  // namespace stage
