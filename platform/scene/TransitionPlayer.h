#pragma once

#include "platform/render/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transition.h"

namespace stage {

/// Times and draws one transition.
class TransitionPlayer {
 public:
  explicit TransitionPlayer(Transition transition) : transition_(transition) {}

  void advance();
  bool is_over() const;
  void draw(Canvas& canvas, Scene& from, Scene& to);

 private:
  void draw_fade(Canvas& canvas, Scene& from, Scene& to) const;
  void draw_cross_fade(Canvas& canvas, Scene& from, Scene& to);
  void draw_split_rows(Canvas& canvas, Scene& from, Scene& to);
  void draw_flip(Canvas& canvas, Scene& from, Scene& to) const;
  void draw_slide(Canvas& canvas, Scene& from, Scene& to) const;
  /// The scene as one picture, so that its layers do not show through each other.
  const Frame& snapshot(Scene& scene);
  float progress() const;
  /// From 0 at either end to 1 in the middle, where the scenes swap.
  float depth() const;

  Transition transition_;
  double elapsed_ = 0;
  Frame snapshot_;
};

}  // namespace stage
