#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// A window-sized veil that keeps every touch from whatever lies behind it.
class ModalLayer : public Layer {
 public:
  ModalLayer(Colour veil, int touch_priority);

  /// The priority for menus inside this layer.
  int menu_priority() const { return touch_priority() - 1; }

  bool on_touch_began(const Touch& touch) override;

 protected:
  /// An override must call this.
  void on_exit() override;
};

/// The `T` on show, for a widget of which there is one at a time. It does not keep it alive.
template <class T>
Weak<T>& the_shown() {
  return shared<Weak<T>>();
}

/// Takes the `T` on show off its parent, if there is one.
template <class T>
void remove_the_shown() {
  if (T* shown = the_shown<T>().get()) shown->remove_from_parent();
  the_shown<T>() = nullptr;
}

}  // namespace heartroom
