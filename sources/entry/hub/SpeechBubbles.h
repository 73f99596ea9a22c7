#pragma once

#include "entry/hub/companion_places.h"

namespace heartroom {

/// Every few seconds one of the owned companions blinks and says a line. It ends for good when
/// nobody is owned at the moment of choosing.
class SpeechBubbles : public Node {
 public:
  static Ref<Label> line_label(const std::string& words, Size bubble);

  SpeechBubbles();

 private:
  void initClues();
  void initBlink(const CompanionPlace& speaker);
  void creatClues(const CompanionPlace& speaker);
  void removeClues();
};

}  // namespace heartroom
