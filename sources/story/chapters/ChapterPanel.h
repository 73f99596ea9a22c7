#pragma once

#include "core/model/LYStory.h"

namespace heartroom {

/// One chapter up close: what it may pay, what its series is about, and the button that starts it.
class ChapterPanel : public Layer {
 public:
  struct Actions {
    Callback start;
    Callback close;
  };

  ChapterPanel(const LYStoryItem& series, int chapter, const Actions& actions);

 private:
  void add_card(const LYStoryItem& series, int chapter, const Actions& actions);
  void add_description(int series);
  void add_collection_bar(int pictures);
  void add_portrait(int series);
};

}  // namespace heartroom
