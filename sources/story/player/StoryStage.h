#pragma once

#include "story/script/LYDialogItem.h"

namespace heartroom {

/// What a story shows behind its text: the place, and the companion standing in it.
class StoryStage : public Node {
 public:
  void show_background(const std::string& name);
  void show_figure(const LYDialogItem& line);
  void remove_figure();
};

}  // namespace heartroom
