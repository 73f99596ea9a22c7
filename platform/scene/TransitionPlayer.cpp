/*
 * Keeps the time of a scene change and draws the mix of both scenes for the current moment. Fade,
 * split rows and flip show one scene at a time and swap at half-way, when the swap is hidden;
 * cross fade and slide show both. Split rows and cross fade work from a snapshot, the others visit
 * the scenes directly.
 */
#include "platform/scene/TransitionPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Canvas.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scheduler.h"

namespace stage {
namespace {

constexpr int kSplitRows = 3;

Colour with_opacity(Colour colour, float opacity) {
  colour.alpha = static_cast<std::uint8_t>(std::lround(opacity * kOpaque));
  return colour;
}

/// Draws a scene elsewhere, without what it keeps outside the window.
void draw_moved(Canvas& canvas, Scene& scene, const Transform& transform) {
  // The pen comes before the clip, so that the clip moves and shrinks with the scene.
  canvas.set_pen(transform, kWhite);
  canvas.push_clip({{}, canvas.size()});
  scene.visit(canvas, transform);
  canvas.pop_clip();
}

}  // namespace

void TransitionPlayer::advance() { elapsed_ += kExactFrameSeconds; }

// A cut lasts 0 seconds, so it is over at once.
bool TransitionPlayer::is_over() const { return elapsed_ + kTimeTolerance >= transition_.seconds; }

// Needs a duration above zero; drawing a cut does not call it.
float TransitionPlayer::progress() const {
  return std::min(1.0f, static_cast<float>(elapsed_) / transition_.seconds);
}

// Rises from 0 to 1 at half-way and falls back: progress 0.25 and 0.75 both give 0.5.
float TransitionPlayer::depth() const { return 1 - std::abs(2 * progress() - 1); }

void TransitionPlayer::draw(Canvas& canvas, Scene& from, Scene& to) {
  switch (transition_.kind) {
    case Transition::Kind::kCut:
      return to.visit(canvas, {});
    case Transition::Kind::kFade:
      return draw_fade(canvas, from, to);
    case Transition::Kind::kCrossFade:
      return draw_cross_fade(canvas, from, to);
    case Transition::Kind::kSplitRows:
      return draw_split_rows(canvas, from, to);
    case Transition::Kind::kFlip:
      return draw_flip(canvas, from, to);
    case Transition::Kind::kSlideFromLeft:
      return draw_slide(canvas, from, to);
  }
}

void TransitionPlayer::draw_fade(Canvas& canvas, Scene& from, Scene& to) const {
  (progress() < 0.5f ? from : to).visit(canvas, {});
  canvas.set_pen({}, with_opacity(transition_.colour, depth()));
  canvas.fill({{}, canvas.size()});
}

void TransitionPlayer::draw_cross_fade(Canvas& canvas, Scene& from, Scene& to) {
  to.visit(canvas, {});
  canvas.set_pen({}, with_opacity(kWhite, 1 - progress()));
  // The old scene fades as one flat picture, so its overlapping nodes do not show through one
  // another.
  canvas.draw(snapshot(from), Rect{{}, canvas.size()});
}

void TransitionPlayer::draw_split_rows(Canvas& canvas, Scene& from, Scene& to) {
  const Frame& whole = snapshot(progress() < 0.5f ? from : to);
  const Size row{canvas.size().width, canvas.size().height / kSplitRows};
  const Size row_pixels{whole.size().width, whole.size().height / kSplitRows};
  // Squaring makes the rows start gently: at progress 0.25 they are a quarter of the width out,
  // and at 0.5 a full width, out of the window.
  const float shift = depth() * depth() * row.width;
  canvas.set_pen({}, kWhite);
  for (int i = 0; i < kSplitRows; ++i) {
    // Row 0 is the top one in the picture, but window heights count from the bottom, so it goes to
    // two row heights.
    const Point corner{i % 2 == 0 ? shift : -shift, (kSplitRows - 1 - i) * row.height};
    canvas.draw(whole.part({{0, i * row_pixels.height}, row_pixels}), Rect{corner, row});
  }
}

void TransitionPlayer::draw_flip(Canvas& canvas, Scene& from, Scene& to) const {
  // Shrinks from 1 to 0 at half-way and grows again; the translation keeps the narrowed scene
  // centred.
  const float width = std::abs(std::cos(progress() * std::numbers::pi_v<float>));
  draw_moved(canvas, progress() < 0.5f ? from : to,
             Transform::translation({canvas.size().width * (1 - width) / 2, 0}) *
                 Transform::scaling(width, 1));
}

void TransitionPlayer::draw_slide(Canvas& canvas, Scene& from, Scene& to) const {
  // The root makes the slide fast at first: a quarter of the time covers half the width.
  const float shift = std::sqrt(progress()) * canvas.size().width;
  draw_moved(canvas, from, Transform::translation({shift, 0}));
  draw_moved(canvas, to, Transform::translation({shift - canvas.size().width, 0}));
}

const Frame& TransitionPlayer::snapshot(Scene& scene) {
  // One texture serves the whole transition and is repainted on each call, so the result shows
  // only the scene last asked for.
  if (!snapshot_) snapshot_ = Texture::painting(scene.size());
  Canvas& canvas = snapshot_.texture->repaint();
  canvas.begin(scene.size());
  canvas.set_pen({}, kBlack);
  // Gives scenes without a fill of their own a black ground.
  canvas.fill({{}, scene.size()});
  scene.visit(canvas, {});
  return snapshot_;
}

}  // namespace stage
