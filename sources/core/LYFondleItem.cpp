/*
 * Picks random lines from a property list that is read once, on construction, and is keyed by
 * companion and then by position.
 */
#include "core/LYFondleItem.h"

#include "platform/storage/property_list.h"
#include "utils/prelude.h"

namespace heartroom {
namespace {

// Turns a touched area into a position: kHead (100) gives 0, kFeet (104) gives 4.
constexpr int kFirstLocation = 100;

std::optional<SpeechLine> pick_line(const Value& lines) {
  // Without this check an empty list would ask for a random number between 0 and -1.
  if (lines.size() == 0) return std::nullopt;
  const Value& line = lines.at(random_int(0, static_cast<int>(lines.size()) - 1));
  return SpeechLine{line["word"].as_text(), line["voice"].as_text(), line["biaoqing"].as_int()};
}

}  // namespace

LYFondleItem::LYFondleItem(const std::string& path) : root_(read_property_list(path)) {}

std::optional<SpeechLine> LYFondleItem::getFondInfo_withPet(int pet,
                                                            FondleLocation location) const {
  return pick_line(root_[pet].at(static_cast<int>(location) - kFirstLocation));
}

std::optional<SpeechLine> LYFondleItem::getMainFondInfo_withPet(int pet) const {
  return pick_line(root_[pet].at(0));
}

}  // namespace heartroom
