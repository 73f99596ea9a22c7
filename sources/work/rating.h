#pragma once

#include "core/model/LYTasks.h"
#include "utils/prelude.h"

namespace heartroom {

/// Whether the status is one of S, A, B and F.
constexpr bool is_rating(TaskStatus status) {
  return status >= TaskStatus::kRatedS && status <= TaskStatus::kRatedF;
}

/// Adds a row of three marks, of which S lights three, A two, B one and anything else none.
void add_rating_marks(Node& parent, TaskStatus status, Point first, float spacing);

}  // namespace heartroom
