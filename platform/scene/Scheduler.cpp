/*
 * Runs each frame in phases over the awake actors, which it holds weakly, and then releases the
 * objects kept for that frame.
 */
#include "platform/scene/Scheduler.h"

#include "platform/base/shared.h"

namespace stage {

void Scheduler::advance() {
  ++frame_;
  for_each_live_actor(&Actor::advance_actions);
  for_each_live_actor(&Actor::advance_timers);
  // Actions that timers have just set up get their players within this frame.
  for_each_live_actor(&Actor::start_actions);
  drop_idle_actors();
  while (!kept_.empty()) std::exchange(kept_, {});
}

void Scheduler::for_each_live_actor(void (Actor::*operation)()) {
  // By index, since callbacks wake more actors.
  for (std::size_t i = 0; i < awake_.size(); ++i) {
    // A strong reference, so the actor outlives its own callback.
    const Ref<Actor> actor = awake_[i].get();
    if (actor && actor->time_passes()) (actor.get()->*operation)();
  }
}

void Scheduler::drop_idle_actors() {
  std::erase_if(awake_, [](const Weak<Actor>& actor) {
    if (!actor) return true;
    actor->awake_ = actor->has_work();
    return !actor->awake_;
  });
}

Scheduler& scheduler() { return shared<Scheduler>(); }

}  // namespace stage
