#pragma once

#include <memory>

#include "utils/prelude.h"

namespace heartroom {

/// Makes the screens, popups and overlays that lie in a higher folder than their caller.
/// The caller shows the result, since the transition and the depth are its own.
class Screens {
 public:
  virtual ~Screens() = default;

  // Entry and hub.
  virtual Ref<Scene> launch_scene() = 0;
  virtual Ref<Scene> hub_scene() = 0;
};

/// The application installs its screens before it launches.
void install_screens(std::unique_ptr<Screens> screens);
Screens& screens();

}  // namespace heartroom
