#pragma once

#include <map>

#include "core/model/LYManpet.h"
#include "entry/hub/companion_places.h"

namespace heartroom {

/// The hub's group picture: the eight companions round their sofa, each drawn by his state.
class CompanionGroup : public Node {
 public:
  /// The id of the first companion under the touch; 0 when there is none.
  static int companion_at(const Touch& touch);

  CompanionGroup();

  /// Draws each companion as the data store has him: locked, unlockable, or owned and in a mood.
  void config();
  /// An owned or an unlockable companion swells a little under the finger.
  void set_pressed(int companion, bool pressed);

 private:
  struct Looks {
    Sprite* figure;
    Sprite* portrait;
    Sprite* glow;
    Sprite* badge;
  };

  void add_companion(const CompanionPlace& place);
  static void configStatus(const Looks& looks, int companion, const LYManpetItem& pet);

  std::map<int, Looks> looks_;
};

}  // namespace heartroom
