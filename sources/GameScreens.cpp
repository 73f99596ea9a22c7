/*
 * Connects the screens that the rest of the game asks for by role with the classes that build
 * them. Each override passes its call on to one factory and returns what that gives, so callers
 * depend on the `Screens` interface and not on the headers included here. Full screens come back
 * as scenes, while panels, popups and tutorial overlays come back as nodes for the caller to
 * place. The object keeps nothing between calls, so they may come in any order.
 */
#include "GameScreens.h"

#include "dressing/exchange/ExchangeLayer.h"
#include "dressing/shop/LYGuangJieLayer.h"
#include "entry/hub/LYChooseLayer.h"
#include "entry/login/LYStartScene.h"
#include "games/colour/LYColor.h"
#include "games/mini_games.h"
#include "room/LYMainScene.h"
#include "room/achievements/LYAchievementScene.h"
#include "room/daily/LYDailyMissionLayer.h"
#include "room/daily/LYLoginRewardLayer.h"
#include "social/friends/LYHaoYouLayer.h"
#include "social/friends/LYNeighborLayer.h"
#include "social/mail/LYEmailLayer.h"
#include "social/mail/LYPrvLetter.h"
#include "social/ranking/LYPaiHangLayer.h"
#include "story/chapters/LYQingJingLayer.h"
#include "tutorial/LYYDScoreScene.h"
#include "tutorial/LYYDTaskScene.h"
#include "tutorial/YDChooseChengJiu.h"
#include "tutorial/YDChooseLayer.h"
#include "tutorial/YDGuangJieLayer.h"
#include "tutorial/YDMainScene.h"
#include "tutorial/YDQingJingLayer.h"
#include "tutorial/YDStoryScene.h"
#include "work/LYTaskScene.h"

namespace heartroom {
namespace {

/// The one place that knows every screen.
class GameScreens : public Screens {
 public:
  // Entry and hub.
  Ref<Scene> launch_scene() override { return LYStartScene::scene(); }
  Ref<Scene> hub_scene() override { return LYChooseLayer::scene(); }

  // Dressing.
  Ref<Scene> exchange_scene() override { return ExchangeLayer::scene(); }
  Ref<Scene> shop_scene() override { return LYGuangJieLayer::scene(); }

  // The room and the daily progression.
  Ref<Scene> room_scene() override { return LYMainScene::scene(); }
  Ref<Scene> achievements_scene(int group) override {
    // The group crosses the interface as a plain int, which keeps the enum out of it. The cast
    // checks nothing, so the number has to be one that the enum defines.
    return LYAchievementScene::scene(static_cast<ACHIEVEMENT_GROUP_KEY>(group));
  }
  Ref<Node> daily_mission_panel() override { return LYDailyMissionLayer::create(); }
  Ref<Node> sign_in_calendar() override { return LYLoginRewardLayer::create(); }

  // Story and work.
  Ref<Scene> chapter_list_scene() override { return LYQingJingLayer::scene(); }
  Ref<Scene> task_list_scene() override { return LYTaskScene::scene(); }

  // Mini-games.
  Ref<Scene> home_game_scene(int live_id) override { return heartroom::home_game_scene(live_id); }
  // `LYColor::create` gives the game itself rather than a scene, so it is wrapped here to fit the
  // return type.
  Ref<Scene> colour_game_scene() override { return Scene::create(LYColor::create()); }

  // Social.
  Ref<Node> mail_box(MailOpener opener) override { return LYEmailLayer::create_with_type(opener); }
  Ref<Scene> neighbours_scene() override { return LYNeighborLayer::scene(); }
  Ref<Scene> friends_scene() override { return LYHaoYouLayer::scene(); }
  Ref<Node> ranking_popup() override { return LYPaiHangLayer::create(); }
  Ref<Node> note_writer(const std::string& receiver_id) override {
    return LYPrvLetter::create(receiver_id);
  }

  // Tutorial.
  Ref<Node> hub_overlay(int type) override { return YDChooseLayer::create_with_type(type); }
  Ref<Node> achievements_overlay(int index) override {
    return YDChooseChengJiu::create_with_index(index);
  }
  Ref<Node> room_overlay(int index) override { return YDMainScene::create_with_index(index); }
  Ref<Node> chapter_list_overlay() override { return YDQingJingLayer::create(); }
  Ref<Node> story_overlay() override { return YDStoryScene::create(); }
  // The mode is handed on unchanged as the overlay's index.
  Ref<Node> shop_overlay(int mode) override { return YDGuangJieLayer::create_with_index(mode); }
  Ref<Scene> tutorial_task_scene() override { return LYYDTaskScene::scene(); }
  Ref<Scene> tutorial_score_scene() override { return LYYDScoreScene::scene(); }
};

}  // namespace

// The class is in an unnamed namespace, so other files can get it only through here. Each call
// makes a new object, which the caller owns.
std::unique_ptr<Screens> make_game_screens() { return std::make_unique<GameScreens>(); }

}  // namespace heartroom
