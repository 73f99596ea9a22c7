#pragma once

#include <optional>

#include "core/LYFondleItem.h"
#include "dressing/DressedFigure.h"

namespace heartroom {

/// The part of the companion in his room that lies at an offset from the window's centre.
std::optional<FondleLocation> body_area_at(Point from_centre);

/// The type size at which a line of so many bytes fits the speech bubble.
float speech_size(std::size_t bytes);
Ref<Label> reaction_label(const std::string& words, Size bubble);

/// The stroking hand, and the line and the face with which the companion answers it.
class TouchReactions : public Actor {
 public:
  /// Draws on `room`, which owns this object and the figure.
  TouchReactions(Node& room, DressedFigure& figure) : room_(room), figure_(figure) {}

  /// True from his first word until the bubble has gone.
  bool is_reacting() const { return bubble_ != nullptr; }

  void show_hand(Point finger);
  void remove_hand();
  /// Strokes him where the finger was lifted, and lets him answer.
  void isMaoAction(FondleLocation area, Point finger);

 private:
  void theClues(FondleLocation area);
  void getFondleInfo(const SpeechLine& line);
  void cluesGoAction(Node& bubble);
  void diaCallBack(MenuItem& bubble);
  void cluesByAction(Node& bubble);
  void removeClues();

  Node& room_;
  DressedFigure& figure_;
  Sprite* hand_ = nullptr;
  Menu* bubble_ = nullptr;
  bool speaking_ = false;
};

}  // namespace heartroom
