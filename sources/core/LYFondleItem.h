#pragma once

#include <optional>
#include <string>

#include "platform/base/Value.h"

namespace heartroom {

/// The body area that was touched.
enum class FondleLocation { kHead = 100, kBody, kHips, kLegs, kFeet };

/// One thing that a companion says.
struct SpeechLine {
  std::string word;
  std::string voice;
  /// The number of the face that goes with it.
  int biaoqing = 0;
};

/// A packaged table of the companions' lines. Each request reads its file anew.
class LYFondleItem {
 public:
  /// The reactions to a touch in the room.
  static LYFondleItem get_instance() { return LYFondleItem("story_pet/fondlePet.plist"); }
  /// The lines of the hub's speech bubbles.
  static LYFondleItem get_Main_Instance() { return LYFondleItem("story_pet/main_FondlePet.plist"); }

  /// A line at random; empty when the table has none for the companion and the area.
  std::optional<SpeechLine> getFondInfo_withPet(int pet, FondleLocation location) const;
  std::optional<SpeechLine> getMainFondInfo_withPet(int pet) const;

 private:
  explicit LYFondleItem(const std::string& path);

  stage::Value root_;
};

}  // namespace heartroom
