#pragma once

#include <optional>

#include "core/LYFondleItem.h"
#include "core/model/LYLives.h"
#include "core/tutorial_keys.h"
#include "entry/LYBaseScene.h"
#include "widgets/LYPromptBoxLayer.h"
#include "widgets/NQButton.h"

namespace heartroom {

class AchievementsButton;
class BubbleFan;
class DressedFigure;
class EnergyCounter;
class LYStoryPet;
class MailMarker;
class MoodPlate;
class TouchReactions;

/// The current companion's room, from which the stories, work, the shop and the games are reached.
/// While he carries pranks it offers little but cleaning him.
class LYMainScene : public LYBaseScene, public NQButtonListener, public LYPromptBoxLayerDelegate {
 public:
  static Ref<Scene> scene();
  static Ref<LYMainScene> create() { return make<LYMainScene>(); }
  LYMainScene();

  void handleButtonEvent(const Touch& touch, NQButtonEvent event, NQButton* button) override;
  void messageBox(int tag) override;
  bool on_touch_began(const Touch& touch) override;
  void on_touch_ended(const Touch& touch) override;

 private:
  void on_enter() override;
  void on_exit() override;
  void keyBackClicked() override;

  // Building, in LYMainScene_layout.cpp.
  void add_companion();
  void initClothes(int clothes_flag);
  void add_plates();
  void begin_prank_mode();
  void begin_normal_mode();
  void normalButton();
  void add_outing_bubbles();
  void addStoryPet();
  void addQiPao();
  Ref<NQButton> make_button(NQButton::Setup setup);
  void lay_tutorial_overlay(tutorial::RoomStep step);

  // Buttons.
  void request_hub();
  void open_energy_offer();
  void open_rename_dialog();
  void request_stories();
  void open_tasks();
  void open_shop();
  void show_off();
  void fmCallBack();
  void close_bubbles();
  void qiPaoCallBack(LiveId game);
  void qiPaoTSCallBack();
  void start_game();

  // Replies and notifications.
  void observe_replies();
  void observe_tutorial();
  void notification_101_callback();
  void notification_300_callback();
  void notification_400_callback();
  void notification_501_callback_0702();
  void notification_901_callback();
  void isModifyTheName();
  void updatMoney() { update_display(); }
  void on_mail_closed();
  void on_story_reward(int reward_type);
  void abandon_story_claim();
  void update_news_animation();
  void openRenWuYD();
  void goto_renwu();
  void goto_renwu2();

  const bool night_;
  DressedFigure* figure_ = nullptr;
  MoodPlate* mood_plate_ = nullptr;
  Node* energy_panel_ = nullptr;
  EnergyCounter* energy_ = nullptr;
  BubbleFan* fan_ = nullptr;
  Ref<TouchReactions> reactions_;
  Weak<Node> rename_dialog_;
  // Absent until he is clean.
  MailMarker* mail_marker_ = nullptr;
  AchievementsButton* achievements_ = nullptr;
  std::vector<LYStoryPet*> story_boxes_;

  /// Whether a touch on him strokes him rather than opening the bubbles.
  bool stroking_ = false;
  std::optional<FondleLocation> touched_area_;
};

}  // namespace heartroom
