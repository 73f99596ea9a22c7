/*
 * Builds the failure box, the time bar and the countdown that games share; the caller places its
 * own logic on the returned nodes.
 */
#include "games/base/game_parts.h"

#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr float kPlayingSeconds = 30;
constexpr int kTimeFrameDepth = 19;
constexpr int kCountdownDepth = 25;

}  // namespace

void show_failure_box(GWMessageBoxDelegate& delegate) {
  GWMessageBox::show("遊戲失敗了,下次努力吧~", {.delegate = &delegate});
}

ProgressBar* add_time_bar(Node& game, const char* picture, float delay) {
  Sprite* frame = game.add(Sprite::create("pic/dining/cf_shijiankuang.png"),
                           {.at = {centre().x, 1000}, .z = kTimeFrameDepth, .anchor = {0.52, 0}});
  ProgressBar* bar =
      frame->add(ProgressBar::create(picture), {.at = {100, 30}, .anchor = kBottomLeft});
  bar->set_midpoint(kBottomRight);
  bar->set_reversed(true);
  bar->set_percent(1);
  // The percentage measures time used, not time left. With a delay of 3 it drops to 0 in half a
  // second, waits until 3.5 and reaches kFullBar at 33.5 seconds.
  bar->run(sequence(progress_to(0.5f, 0), wait(delay), progress_to(kPlayingSeconds, kFullBar)));
  return bar;
}

Sprite* add_countdown_sprite(Node& game) {
  return game.add(Sprite::create(), {.at = window_size().at(0.5, 0.8), .z = kCountdownDepth});
}

Action three_two_one(const char* pattern) {
  // The pictures are numbered upwards, so the animation is reversed to count down.
  return animate(TKAppUtils::animationWithPics(pattern, 3, 1, 1).reversed());
}

}  // namespace heartroom
