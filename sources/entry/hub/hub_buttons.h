#pragma once

#include "platform/ui/ProgressBar.h"
#include "utils/prelude.h"

// The hub's entries that are more than a pair of pictures.
namespace heartroom {

Ref<MenuItem> ranking_button(MenuItem::Tapped tapped);

/// The entry to the neighbours: a locked picture until the player may meet others.
class NeighboursButton : public MenuItem {
 public:
  explicit NeighboursButton(Tapped tapped);

  /// Glows while there are social messages. Changes nothing while the server has said nothing.
  void show_news();

 private:
  Node* glow_ = nullptr;
};

/// Shows how much of the profile is filled in.
class ProfileBar : public MenuItem {
 public:
  explicit ProfileBar(Tapped tapped);

  void show_progress();

 private:
  ProgressBar* bar_;
  Label* label_;
};

}  // namespace heartroom
