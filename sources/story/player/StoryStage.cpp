/*
 * Holds the background and the figure of a story scene, each under its own tag, so that showing a
 * new one first removes the old.
 */
#include "story/player/StoryStage.h"

#include <algorithm>

#include "core/settings_keys.h"
#include "entry/layout.h"
#include "room/ParallaxBackground.h"
#include "story/LYBoyLayer.h"
#include "story/script/story_files.h"

namespace heartroom {
namespace {

constexpr int kBackgroundTag = 1;
constexpr int kFigureTag = 2;

constexpr float kSway = 72;
constexpr float kNarrowSway = 10;
constexpr float kFadeInSeconds = 1.5f;

}  // namespace

void StoryStage::show_background(const std::string& name) {
  remove_child(kBackgroundTag);
  const float sway = settings().get_bool(setting::kNarrowParallax) ? kNarrowSway : kSway;
  auto* background =
      add(ParallaxBackground::create(story_background_picture(name), {.limit = sway}),
          {.z = -1, .tag = kBackgroundTag, .opacity = 0});
  // In a wide window the picture grows, so that swaying never bares an edge.
  const float swept = window_size().width + 2 * sway;
  // A window 640 wide with a sway of 72 needs 784: a picture of 700 is scaled by 1.12, one of 1000
  // stays at 1. The lower bound of 1 avoids dividing by a width of zero.
  background->set_scale(swept / std::clamp(background->width(), 1.0f, swept));
  background->run(fade_in(kFadeInSeconds));
}

void StoryStage::show_figure(const LYDialogItem& line) {
  remove_figure();
  const LYBoyLayer::Look look{line.getFigure(), line.getZishi(), line.getHead()};
  const LYBoyLayer::Layout layout{
      .collar = Spot{-5, 0.627}, .body = Spot{0, 0.36}, .head = Spot{-5, 0.747}};
  add(make<LYBoyLayer>(look, layout), {.tag = kFigureTag});
}

void StoryStage::remove_figure() { remove_child(kFigureTag); }

}  // namespace heartroom
