/*
 * Plays a running animation while a task is submitted, then moves to the next scene. Entering
 * registers the reply and error handlers before it sends the request, and those handlers do no
 * more than record the outcome in submission_. The per-frame update reads that state and makes the
 * change of scene, so a quick reply cannot cut the animation short.
 */
#include "work/LYRunLoadingLayer.h"

#include <algorithm>
#include <array>

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "platform/audio/Audio.h"
#include "room/animated_sprite.h"
#include "utils/TKAppUtils.h"
#include "widgets/GWLoading.h"
#include "work/LYScoreScene.h"
#include "work/LYTaskScene.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -130;
constexpr Colour kVeil{0, 0, 0, 180};
constexpr int kShortestRunFrames = 80;
constexpr int kTutorialRunFrames = 100;
constexpr int kStrideFrames = 8;
constexpr float kStrideFrameSeconds = 0.1f;

struct Streak {
  const char* picture;
  float height;
  float seconds;
};

constexpr std::array<Streak, 3> kStreaks = {{{"pic/task/rw_task_loading_0.png", 0.4f, 0.6f},
                                             {"pic/task/rw_task_loading_1.png", 0.5f, 0.5f},
                                             {"pic/task/rw_task_loading_2.png", 0.6f, 0.6f}}};

Ref<Sprite> runner() {
  const int companion = std::max(store().get_current_manpet_id(), kFirstCompanionId);
  load_sheet(format("pic/task/rw_run_%d.plist", companion));
  // Formatted in two steps: passing "%d" for the %s leaves a placeholder for the frame number, so
  // companion 3 gives "3_%d.png".
  const std::string frames = format("%d_%s.png", companion, "%d");
  return looping_sprite(
      TKAppUtils::animationWithFrame(frames.c_str(), kStrideFrames, 1, kStrideFrameSeconds));
}

}  // namespace

Ref<Scene> LYRunLoadingLayer::scene(int task_id) {
  const auto layer = create();
  layer->setTask_id(task_id);
  return Scene::create(layer);
}

void LYRunLoadingLayer::on_enter() {
  init_contant();
  listen_for_touches(kTouchPriority, Touches::kSwallow);
  every_frame(&LYRunLoadingLayer::update);
  // A tutorial run sends nothing, so it needs no handlers and ends by frame count alone.
  if (task_id_ == kTutorialRun) return;
  on_reply(Command::kSubmitTask, &LYRunLoadingLayer::notification_702_callback);
  show_request_errors({.also = method(&LYRunLoadingLayer::note_failure)});
  net().http_702_submit_task(user_id(), store().get_current_manpet_id(), task_id_);
}

void LYRunLoadingLayer::on_exit() {
  audio().stop_effects();
  ScreenLayer::on_exit();
}

void LYRunLoadingLayer::init_contant() {
  add(Layer::create(kVeil));
  for (const Streak& streak : kStreaks) {
    const Point start = window_size().at(0, streak.height);
    // Each round puts the streak back at the left edge and moves it one window width to the right,
    // so the loop never drifts.
    add(Sprite::create(streak.picture), {.at = start})
        ->run(forever(sequence(place(start), move_by(streak.seconds, window_size().at(1, 0)))));
  }
  add(runner(), {.at = centre()});
}

void LYRunLoadingLayer::note_failure() {
  // An error that arrives after the task was accepted must not turn the success into a failure.
  if (submission_ == Submission::kAwaited) submission_ = Submission::kFailed;
}

void LYRunLoadingLayer::update() {
  ++frames_;
  if (task_id_ == kTutorialRun) {
    if (frames_ >= kTutorialRunFrames) leave_for(screens().tutorial_score_scene());
  } else if (submission_ == Submission::kAccepted) {
    // A reply at frame 30 still waits for frame 80, while one at frame 200 leads on at the next
    // update.
    if (frames_ >= kShortestRunFrames) leave_for(LYScoreScene::scene());
  } else if (submission_ == Submission::kFailed) {
    // The scene starts with this layer as its one child. A count of 1 therefore means that
    // nothing, such as an error box, lies beside it any more.
    const bool error_was_read = parent()->children().size() == 1;
    if (error_was_read) leave_for(LYTaskScene::scene());
  }
}

void LYRunLoadingLayer::leave_for(const Ref<Scene>& next) {
  remove_from_parent();
  GWLoading::stop();
  director().replace(next, Transition::fade(0.3f));
}

}  // namespace heartroom
