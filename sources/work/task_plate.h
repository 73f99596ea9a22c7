#pragma once

#include "core/model/LYTasks.h"
#include "utils/prelude.h"

namespace heartroom {

/// What tells the tutorial's plate from the task list's. Name the fields in this order.
struct TaskPlateStyle {
  Colour title_outline = kBlack;
  float under_way_frame_seconds = 0.2f;
  bool highlights_under_way = true;
};

/// A task's rank, title and last rating, as a menu item whose tag is the task's id.
Ref<MenuItem> task_plate(const LYTaskItem& task, MenuItem::Tapped tapped,
                         const TaskPlateStyle& style = {});

}  // namespace heartroom
