#pragma once

#include "core/model/LYStory.h"

namespace heartroom {

/// A chapter's title card, marked as passed or not.
class ChapterCard : public Sprite {
 public:
  ChapterCard(const LYStoryItem& series, int chapter);

  /// Puts a button in the column at the card's right, `y` above its lower edge.
  MenuItem* add_button(const std::string& stem, float y, Callback tapped);

 private:
  Menu* menu_;
};

}  // namespace heartroom
