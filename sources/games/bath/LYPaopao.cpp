/*
 * Counts the strokes on one bubble and picks its look from the count.
 */
#include "games/bath/LYPaopao.h"

#include <utility>

namespace heartroom {
namespace {

constexpr int kStrokes = 6;
constexpr int kStrokesPerLook = 2;
constexpr std::array<float, 4> kRotations{90, -90, 0, 180};

}  // namespace

LYPaopao::LYPaopao()
    : looks_{picture("pic/Bathe/bt_paopao_1.png"), picture("pic/Bathe/bt_paopao_2.png"),
             picture("pic/Bathe/bt_paopao_3.png")},
      strokes_left_(kStrokes) {
  set_frame(looks_.front());
  set_rotation(kRotations[random_bits() % kRotations.size()]);
}

void LYPaopao::setBrushing(bool brushing) {
  // Only a change from brushed to not brushed counts. A burst bubble is passed over, which keeps
  // the count from falling below zero.
  if (std::exchange(brushing_, brushing) && !brushing && getActivated()) brushed();
}

void LYPaopao::brushed() {
  if (--strokes_left_ == 0) return broken();
  // Strokes 1 to 5 give looks 0, 1, 1, 2, 2; the sixth has already returned, so the index stays
  // within the array.
  set_frame(looks_[(kStrokes - strokes_left_) / kStrokesPerLook]);
}

}  // namespace heartroom
