/*
 * Builds a task's plate as one menu item with pictures and text laid over a button. The rank comes
 * first, then the status, then the title. The status part chooses between a looping sign for a
 * task under way and a still picture for the others, and the style passes through to it. Nothing
 * is kept here between calls.
 */
#include "work/task_plate.h"

#include <array>

#include "room/animated_sprite.h"
#include "utils/TKAppUtils.h"
#include "widgets/TKStrokeLabelTTF.h"
#include "widgets/box_parts.h"
#include "work/rating.h"

namespace heartroom {
namespace {

constexpr Point kRank{105, 160};
constexpr Point kTitle{165, 110};
constexpr Point kStatus{458, 80};
constexpr Point kFirstMark{104, 54};
constexpr float kMarkSpacing = 66;
constexpr Point kUnderWayCaption{100, 40};
constexpr int kUnderWayFrames = 5;
constexpr float kTitleSize = 34;
constexpr float kTitleOutline = 1;

/// By status, from "never done" on.
constexpr std::array kStatusPictures = {"pic/task/rw_status_unknown.png",
                                        "pic/task/rw_status_s.png", "pic/task/rw_status_a.png",
                                        "pic/task/rw_status_b.png", "pic/task/rw_status_f.png"};

// The caption is a child of the sign, so its place counts from the sign and not from the plate.
void add_under_way_sign(Node& plate, const TaskPlateStyle& style) {
  const Animation frames = TKAppUtils::animationWithPics(
      "pic/task/rw_status_ongoing_%d.png", kUnderWayFrames, 1, style.under_way_frame_seconds);
  Sprite* sign = plate.add(looping_sprite(frames), {.at = kStatus});
  sign->add(Sprite::create("pic/task/rw_plate_going.png"), {.at = kUnderWayCaption});
  if (style.highlights_under_way) {
    plate.add(Sprite::create("pic/task/rw_plate_task_selecte.png"), {.anchor = kBottomLeft});
  }
}

void add_status(Node& plate, TaskStatus status, const TaskPlateStyle& style) {
  plate.add(Sprite::create("pic/task/rw_plate_status.png"), {.at = kStatus});
  // A status outside this range leaves the bare panel, with neither marks nor a picture.
  if (status < TaskStatus::kUnderWay || status > TaskStatus::kRatedF) return;
  add_rating_marks(plate, status, kFirstMark, kMarkSpacing);
  // Under way has no entry in the table of pictures, so it must be split off before the status
  // serves as an index.
  if (status == TaskStatus::kUnderWay) {
    add_under_way_sign(plate, style);
  } else {
    plate.add(Sprite::create(kStatusPictures[static_cast<int>(status)]), {.at = kStatus});
  }
}

}  // namespace

Ref<MenuItem> task_plate(const LYTaskItem& task, MenuItem::Tapped tapped,
                         const TaskPlateStyle& style) {
  auto plate = picture_button("pic/task/rw_plate_task", std::move(tapped));
  // The tag is how a handler that receives just the tapped item can tell which task it stands for.
  plate->set_tag(task.getTask_id());
  plate->add(Sprite::create(format("pic/task/rw_elem_rank_%d.png", task.getRank())),
             {.at = kRank, .anchor = kMiddleLeft});
  add_status(*plate, task.getTask_status(), style);
  plate->add(TKStrokeLabelTTF::create(task.getTitle(), kUiFont, kTitleSize, kTitleOutline,
                                      style.title_outline),
             {.at = kTitle});
  return plate;
}

}  // namespace heartroom
