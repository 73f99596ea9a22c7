/*
 * Builds the companion's room piece by piece, in an order that later steps rely on. The figure
 * comes first because prank mode dresses it at once; then come either the cleaning layer or the
 * normal buttons, and after them the daily panel, the bubble fan, the plates and, when a step is
 * due, the tutorial overlay. When cleaning ends, its callback puts in the normal buttons that were
 * held back. Buttons from make_button report to this scene as their listener, while menu items,
 * story boxes and the fan are given handlers of their own.
 */
#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/settings_keys.h"
#include "core/tutorial_keys.h"
#include "entry/energy/EnergyCounter.h"
#include "entry/news_badges.h"
#include "entry/top_bar/screen_edges.h"
#include "room/LYMainScene.h"
#include "room/LYStoryPet.h"
#include "room/ParallaxBackground.h"
#include "room/companion/BubbleFan.h"
#include "room/companion/MoodPlate.h"
#include "room/companion/PrankCleaning.h"
#include "room/companion/TouchReactions.h"
#include "room/companion/mood_looks.h"
#include "room/daily/LYDailyMissionLayer.h"
#include "room/room_layout.h"

namespace heartroom {
namespace {

// Higher depths lie in front: the fan of bubbles at 7 stays behind him at 8, and the back button
// at 35 is in front of all the others listed here.
constexpr int kBackgroundDepth = 2;
constexpr int kStoryBoxDepth = 4;
constexpr int kControlDepth = 5;
constexpr int kFanDepth = 7;
constexpr int kFigureDepth = 8;
constexpr int kAchievementsDepth = 10;
constexpr int kMailMarkerDepth = 20;
constexpr int kBackButtonDepth = 35;

constexpr int kDailyPanelTag = 279620;

// Achievements open above this level, not at it: a tap does nothing at level 4 and opens them at
// level 5.
constexpr int kAchievementsShownLevel = 4;
constexpr int kPicturesPerSeries = 6;

}  // namespace

Ref<Scene> LYMainScene::scene() {
  auto scene = Scene::create();
  scene->add(create(), {.z = 1, .tag = 1});
  return scene;
}

LYMainScene::LYMainScene() : night_(is_night(store().getHour())) {
  // Both flags are reset whenever a room is built, so no value set on an earlier visit carries
  // over.
  settings().set(setting::kShopFromRoom, false);
  settings().set(setting::kShopFromTasks, false);
  settings().flush();

  hide_back_button();
  add_companion();
  if (PrankCleaning::is_needed()) {
    begin_prank_mode();
  } else {
    begin_normal_mode();
    addStoryPet();
  }
  add(LYDailyMissionLayer::create(), {.z = room::kPopupDepth, .tag = kDailyPanelTag});
  addQiPao();
  add_plates();

  // The tutorial is begun last because its game step animates fan_, which exists only after
  // addQiPao.
  const tutorial::RoomStep step = tutorial::begin_room();
  if (step != tutorial::RoomStep::kNone) lay_tutorial_overlay(step);
  if (step == tutorial::RoomStep::kGame) fan_->qipao1GoAction();
  enable_back_key_soon();
}

void LYMainScene::add_companion() {
  const int companion = store().get_current_manpet_id();
  add(ParallaxBackground::of_room(companion, {.direction = Sway::kAgainstTilt}),
      {.z = kBackgroundDepth});
  figure_ = add(DressedFigure::create({.companion = companion,
                                       .outfit = store().getCurPetClothes(),
                                       .face = mood_face(store().current_manpet()->getMood()),
                                       .shadows = 2,
                                       .skin = wears_skin(companion)}),
                {.at = kPlaceInRoom, .z = kFigureDepth});
  reactions_ = make<TouchReactions>(*this, *figure_);
}

// Needs figure_, so add_companion must have run. Prank mode passes the stored flag, and the end of
// cleaning passes 0.
void LYMainScene::initClothes(int clothes_flag) {
  figure_->dress(store().getCurPetClothes(), clothes_flag);
}

// The setup is taken by value, so filling in the listener changes a copy and callers can pass
// entries of a const table.
Ref<NQButton> LYMainScene::make_button(NQButton::Setup setup) {
  setup.listener = this;
  return NQButton::create(setup);
}

void LYMainScene::add_plates() {
  mood_plate_ = add(make<MoodPlate>(), {.at = at_side({-190, 0.87}), .z = kControlDepth});
  mood_plate_->add(make_button({.name = room::kRenameButton,
                                .normal = "pic/manLayer/m_changename.png",
                                .size = {54, 56}}),
                   {.at = {190, 64}});

  energy_panel_ = add(Sprite::create("pic/manLayer/m_tili.png"),
                      {.at = at_side({200, 0.88}), .z = kControlDepth});
  energy_panel_->add(make_button({.name = room::kEnergyButton,
                                  .normal = "pic/manLayer/m_tili_plus.png",
                                  .size = {215, 80}}),
                     {.at = {109, 41}});
  // The counter is handed a method of mood_plate_, so the plate has to be made before it.
  energy_ = energy_panel_->add(
      make<EnergyCounter>(EnergyCounter::Places{.full_energy = {119, 33}, .countdown = {167, 33}},
                          mood_plate_->method(&MoodPlate::count_energy_point)));

  add(make_button(
          {.name = room::kBackButton, .normal = "pic/sc/sc_back_normal.png", .size = {83, 80}}),
      {.at = back_button_place(), .z = kBackButtonDepth});
}

void LYMainScene::begin_prank_mode() {
  initClothes(store().getClothes_Flag());
  // The panel is looked up at each call, not captured, because the constructor adds it only after
  // begin_prank_mode returns. Calling this any earlier would find no panel.
  const auto is_covered = [this] { return child<LYDailyMissionLayer>(kDailyPanelTag)->is_open(); };
  // Runs when the cleaning is over and brings the room to its normal state. begin_normal_mode goes
  // before update_news_animation because it creates the mail marker and the achievements button.
  // Story boxes are added only after cleaning mark by mark.
  const auto cleaned = [this](PrankCleaning::Way way) {
    initClothes(0);
    begin_normal_mode();
    update_news_animation();
    if (way == PrankCleaning::Way::kMarkByMark) addStoryPet();
  };
  add(make<PrankCleaning>(cleaned, is_covered), {.z = room::kPopupDepth});
}

void LYMainScene::begin_normal_mode() {
  set_touch_enabled(true);
  normalButton();
  add_outing_bubbles();
}

void LYMainScene::normalButton() {
  const auto stroking_switch =
      MenuToggle::create({MenuItem::create("pic/manLayer/m_wannong1.png", ""),
                          MenuItem::create("pic/manLayer/m_wannong.png", "")},
                         method(&LYMainScene::fmCallBack));
  // The switch starts on its second picture, in step with stroking_, which starts out false.
  stroking_switch->set_index(1);

  Menu* side = add(Menu::at_origin(), {.z = kBackgroundDepth});
  side->add(mail_button(), {.at = at_side({260, 0.8})});
  side->add(MenuItem::create("pic/manLayer/m_xiu_normal.png", "pic/manLayer/m_xiu_selected.png",
                             method(&LYMainScene::show_off)),
            {.at = at_side({260, 0.707})});
  side->add(stroking_switch, {.at = at_side({260, 0.614})});
  mail_marker_ = add(make<MailMarker>(), {.at = at_side({290, 0.835}), .z = kMailMarkerDepth});

  // The level is read at the tap, not when the button is made, so a level gained while the room is
  // open counts at once.
  const auto open_achievements = [] {
    if (player().getLevel() > kAchievementsShownLevel) request_achievements();
  };
  achievements_ = add(Menu::at_origin(), {.z = kAchievementsDepth})
                      ->add(make<AchievementsButton>(kAchievementsShownLevel, open_achievements),
                            {.at = at_side({-260, 0.75})});
}

void LYMainScene::add_outing_bubbles() {
  const char* sulking = "pic/manLayer/qipao/m_qingjing2.png";
  // Mood is read once, here. Below the least story mood the story bubble shows the sulking picture
  // even when it is not pressed, but it is still added as a button.
  const bool willing = store().current_manpet()->getMood() >= room::kLeastStoryMood;
  const NQButton::Setup bubbles[] = {
      {room::kShopButton,
       "pic/manLayer/qipao/m_guangjie.png",
       "pic/manLayer/qipao/m_guangjie1.png",
       {98, 99}},
      {room::kTasksButton,
       "pic/manLayer/qipao/m_yuehui.png",
       "pic/manLayer/qipao/m_yuehui1.png",
       {98, 99}},
      {room::kStoryButton,
       willing ? "pic/manLayer/qipao/m_qingjing1.png" : sulking,
       sulking,
       {98, 102}},
  };
  // The bubbles stand in a column, each 0.11 above the one before: the shop at 0.09, the tasks at
  // 0.20 and the stories at 0.31.
  Spot place{230, 0.09};
  for (const NQButton::Setup& bubble : bubbles) {
    add(make_button(bubble), {.at = at_side(place), .z = kControlDepth, .scale = 1.1f});
    place.y += 0.11;
  }
}

void LYMainScene::addStoryPet() {
  const int companion = store().get_current_manpet_id();
  for (const auto& story : store().getStory().stories_with_pet_id(companion)) {
    // A series gets its box only from six pictures on; one with five is passed over.
    if (story->get_cg_count() < kPicturesPerSeries) continue;
    const Point place = story->getStory_id() == kFirstStorySeries ? Point{centre().x - 170, 230}
                                                                  : Point{centre().x - 240, 500};
    story_boxes_.push_back(add(
        LYStoryPet::create(story->getStory_id(), companion, method(&LYMainScene::on_story_reward)),
        {.at = place, .z = kStoryBoxDepth}));
  }
}

void LYMainScene::addQiPao() {
  // Removing the old fan first lets this be called again without leaving two fans in the room.
  if (fan_) fan_->remove_from_parent();
  // Only kLiveShake depends on the hour: it is playable when night_ is true, and the other games
  // are playable at any time. Since night_ is const, the answer stays the same for as long as this
  // scene lives.
  fan_ = add(BubbleFan::create({
                 .is_playable = [this](LiveId game) { return game != kLiveShake || night_; },
                 .playable_tapped = method(&LYMainScene::qiPaoCallBack),
                 .greyed_tapped = method(&LYMainScene::qiPaoTSCallBack),
             }),
             {.z = kFanDepth});
}

void LYMainScene::lay_tutorial_overlay(tutorial::RoomStep step) {
  add(screens().room_overlay(static_cast<int>(step)),
      {.z = room::kPopupDepth, .tag = room::kOverlayTag});
}

}  // namespace heartroom
