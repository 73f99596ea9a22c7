#include "core/Screens.h"

namespace heartroom {

void install_screens(std::unique_ptr<Screens> screens) {
  shared<std::unique_ptr<Screens>>() = std::move(screens);
}

Screens& screens() { return *shared<std::unique_ptr<Screens>>(); }

}  // namespace heartroom
