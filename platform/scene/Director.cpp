/*
 * Holds a stack of scenes and moves the stage towards its top. `replace()`, `push()` and `pop()`
 * only edit the stack; `advance()` compares the top with `running_` and begins the change, which
 * finishes at once or when the transition player is over. Input is blocked from `begin_change()`
 * to `finish_change()`.
 */
#include "platform/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "platform/base/shared.h"
#include "platform/input/Input.h"
#include "platform/scene/TransitionPlayer.h"

namespace stage {
namespace {

constexpr float kWidestAspect = 0.75f;

}  // namespace

Director::Director() = default;
Director::~Director() = default;

void Director::replace(Ref<Scene> scene, Transition transition) {
  if (!stack_.empty()) stack_.pop_back();
  push(std::move(scene), transition);
}

void Director::push(Ref<Scene> scene, Transition transition) {
  stack_.push_back(std::move(scene));
  next_transition_ = transition;
}

void Director::pop() {
  if (stack_.size() < 2) return;
  stack_.pop_back();
  next_transition_ = {};
}

bool Director::is_changing_scene() const {
  return is_in_transition() || (!stack_.empty() && stack_.back().get() != running_.get());
}

void Director::set_design_size(Size narrowest) {
  // For 320 by 480 the widest is 360: an aspect of 0.7 gives 336, and one of 0.5 is held at 320.
  // `max` keeps the bounds of `clamp` in order when `narrowest` is already wider than 3:4.
  const float widest = std::max(narrowest.width, narrowest.height * kWidestAspect);
  const float fitted = std::round(narrowest.height * display_aspect_);
  window_size_ = {std::clamp(fitted, narrowest.width, widest), narrowest.height};
}

void Director::advance() {
  if (player_) player_->advance();
  const auto change_asked = [this] {
    return !stack_.empty() && stack_.back().get() != running_.get();
  };
  // A change asked for during a transition cuts it short, which frees `leaving_` for the next one.
  if (player_ && (player_->is_over() || change_asked())) finish_change();
  if (change_asked()) begin_change();
}

void Director::begin_change() {
  input().set_blocked(true);
  const Transition transition = next_transition_;
  const Ref<Scene> next = stack_.back();
  if (running_ && transition.seconds > 0) {
    player_ = std::make_unique<TransitionPlayer>(transition);
  } else if (running_) {
    running_->exit();
  }
  leaving_ = std::exchange(running_, next);
  next->enter();
  if (!player_) finish_change();
}

void Director::finish_change() {
  player_.reset();
  if (const Ref<Scene> left = std::exchange(leaving_, nullptr)) {
    left->exit();
    // A scene that was pushed over is still stacked and can enter again; one that was replaced or
    // popped is stopped.
    const bool stacked =
        std::ranges::any_of(stack_, [&](const Ref<Scene>& scene) { return scene == left; });
    if (!stacked) left->stop_everything();
  }
  input().set_blocked(false);
  running_->settle();
}

void Director::draw(Canvas& canvas) {
  if (player_) {
    player_->draw(canvas, *leaving_, *running_);
  } else if (running_) {
    running_->visit(canvas, {});
  }
}

void Director::clear_stage() {
  // Ends a transition first, so that the leaving scene exits too.
  if (player_) finish_change();
  if (running_) running_->exit();
  running_ = nullptr;
  stack_.clear();
}

Director& director() { return shared<Director>(); }

Size window_size() { return director().window_size(); }

Point centre() { return window_size().centre(); }

Scene* running_scene() { return director().running_scene(); }

}  // namespace stage
