#pragma once

#include "entry/LYBaseScene.h"

namespace heartroom {

class AchievementsButton;
class CompanionGroup;
class EnergyCounter;
class MailMarker;
class NeighboursButton;
class ProfileBar;
class SettingsPanel;

/// The hub: the eight companions, and the entries to everything else. Every way back ends here.
class LYChooseLayer : public LYBaseScene, public GWMessageBoxDelegate {
 public:
  static Ref<Scene> scene() { return Scene::create(create()); }
  static Ref<LYChooseLayer> create() { return make<LYChooseLayer>(); }
  LYChooseLayer();

  /// Shows the player's present energy, after a reward.
  void update_energy();

  bool on_touch_began(const Touch& touch) override;
  void on_touch_ended(const Touch& touch) override;
  void on_touch_cancelled(const Touch& touch) override;
  /// The answer to the exit box.
  void message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                       GW_BUTTON_TAGS tag) override;

 private:
  void add_entries();
  void add_energy_button();
  void add_next_level_bar();
  void add_settings();
  void on_enter() override;
  void observe_replies();
  void update_news_animation();
  void creat_with_Email();
  void updataMoney_Lev();
  /// Closes the settings panel.
  void closeXiaoJJ();
  void keyBackClicked() override;
  static void exitGame() { director().quit(); }

  // The companions.
  void tap_companion(int companion);
  void show_details(int companion);
  void notification_903_callback();
  void show_main_scene();
  void notification_902_callback();

  // The entries.
  void notification_400_callback();
  void on_menu_friend_callback();
  void notification_202_callback();
  void paihangCallBack();
  void IQCallback();
  void show_profile_form();
  void chengjiuCallBack();
  void show_achievements();
  void createSignin();
  void notification_105_callback();
  void notification_101_callback();

  // The tutorial, in LYChooseLayer_tutorial.cpp.
  /// Lays the overlay of the step that is due. Returns whether the calendar may open by itself.
  bool begin_tutorial_step();
  void lay_overlay(const Ref<Node>& overlay);
  void observe_tutorial();
  void jihuo_with_Man1();
  void jihuo_with_Man2();
  void go_902_callBack(const Notice& starter);
  void YD_haoyou();

  CompanionGroup* companions_ = nullptr;
  SettingsPanel* settings_panel_ = nullptr;
  EnergyCounter* energy_ = nullptr;
  MailMarker* mail_marker_ = nullptr;
  AchievementsButton* achievements_ = nullptr;
  Menu* entries_ = nullptr;
  NeighboursButton* neighbours_ = nullptr;
  ProfileBar* profile_bar_ = nullptr;
  Label* next_level_ = nullptr;

  /// The companion under the finger, and the one being entered or unlocked; 0 for none.
  int pressed_companion_ = 0;
  int chosen_companion_ = 0;
  bool close_on_release_ = false;
};

}  // namespace heartroom
