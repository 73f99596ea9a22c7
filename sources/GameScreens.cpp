#include "GameScreens.h"

namespace heartroom {
namespace {

/// The one place that knows every screen.
class GameScreens : public Screens {
 public:
  // Entry and hub.
  Ref<Scene> launch_scene() override { return Scene::create(); }
  Ref<Scene> hub_scene() override { return Scene::create(); }

  // Dressing.
  Ref<Scene> exchange_scene() override { return Scene::create(); }  // PENDING

  // The room and the daily progression.
  Ref<Scene> room_scene() override { return Scene::create(); }             // PENDING
  Ref<Scene> achievements_scene(int) override { return Scene::create(); }  // PENDING
  Ref<Node> daily_mission_panel() override { return Node::create(); }      // PENDING
  Ref<Node> sign_in_calendar() override { return Node::create(); }         // PENDING

  // Mini-games.
  Ref<Scene> colour_game_scene() override { return Scene::create(); }  // PENDING

  // Social.
  Ref<Node> mail_box(MailOpener) override { return Node::create(); }             // PENDING
  Ref<Scene> neighbours_scene() override { return Scene::create(); }             // PENDING
  Ref<Scene> friends_scene() override { return Scene::create(); }                // PENDING
  Ref<Node> ranking_popup() override { return Node::create(); }                  // PENDING
  Ref<Node> note_writer(const std::string&) override { return Node::create(); }  // PENDING

  // Tutorial.
  Ref<Node> hub_overlay(int) override { return Node::create(); }           // PENDING
  Ref<Node> achievements_overlay(int) override { return Node::create(); }  // PENDING
};

}  // namespace

std::unique_ptr<Screens> make_game_screens() { return std::make_unique<GameScreens>(); }

}  // namespace heartroom
