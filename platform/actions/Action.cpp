/*
 * Builds an action, raising a negative duration to 0; copies share one starter.
 */
#include "platform/actions/Action.h"

#include <algorithm>

namespace stage {

Action::Action(double duration, Starter starter)
    : duration_(std::max(duration, 0.0)),
      starter_(std::make_shared<const Starter>(std::move(starter))) {}

}  // namespace stage
