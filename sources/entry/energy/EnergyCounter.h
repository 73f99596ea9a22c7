#pragma once

#include "entry/energy/EnergyCountdown.h"
#include "utils/prelude.h"

namespace heartroom {

/// The labels of an energy panel: the energy out of 100 and, below 100, the time to the next point.
///
/// Add it at the panel's origin. It starts afresh each time it enters, counts while it is on stage,
/// and keeps the countdown in the data store, where the next counter picks it up.
class EnergyCounter : public Node {
 public:
  struct Places {
    Point full_energy;
    Point countdown;
  };

  explicit EnergyCounter(Places places, Callback point_gained = {});

  /// Builds the labels anew from the data store, one second on.
  void creatTiliLabel();
  /// Shows the player's present energy, and leaves the countdown alone.
  void update_energy();

 private:
  void on_enter() override { creatTiliLabel(); }
  void updataTileTime();
  void store_countdown() const;
  void gain_point();
  void add_labels(bool full);

  Places places_;
  Callback point_gained_;
  EnergyCountdown countdown_;
};

}  // namespace heartroom
