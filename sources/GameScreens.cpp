#include "GameScreens.h"

namespace heartroom {
namespace {

/// The one place that knows every screen.
class GameScreens : public Screens {
 public:
  // Entry and hub.
  Ref<Scene> launch_scene() override { return Scene::create(); }
  Ref<Scene> hub_scene() override { return Scene::create(); }
};

}  // namespace

std::unique_ptr<Screens> make_game_screens() { return std::make_unique<GameScreens>(); }

}  // namespace heartroom
