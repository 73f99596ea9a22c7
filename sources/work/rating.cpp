/*
 * Draws a rating as a row of lit and unlit soaps.
 */
#include "work/rating.h"

namespace heartroom {

void add_rating_marks(Node& parent, TaskStatus status, Point first, float spacing) {
  constexpr int kMarks = 3;
  // F is the last rating, so the distance to it is the count: S gives 3.
  const int lit =
      is_rating(status) ? static_cast<int>(TaskStatus::kRatedF) - static_cast<int>(status) : 0;
  for (int mark = 0; mark < kMarks; ++mark) {
    parent.add(Sprite::create(format("pic/task/rw_elem_soap_%s.png", mark < lit ? "on" : "off")),
               {.at = first + Point{spacing * mark, 0}});
  }
}

}  // namespace heartroom
