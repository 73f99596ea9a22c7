/*
 * Runs the shop screen, where the player tries clothes on and saves them. The trial outfit lives
 * in the store: the list changes it and posts notifications, and the handlers set up in on_enter()
 * redraw the figure, the price and the part buttons. A normal save sends the skin first, and the
 * reply to that sends the outfit. The reply to the outfit opens a box, and closing it runs
 * finish_save(), which takes the trial outfit over and leaves. After a question about money, the
 * outfit is sent without the skin request.
 */
#include "dressing/shop/LYGuangJieLayer.h"

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "core/notification_names.h"
#include "core/settings_keys.h"
#include "core/tutorial_keys.h"
#include "dressing/DressedFigure.h"
#include "dressing/shop/ClothesList.h"
#include "dressing/shop/LYGuangJieTiShi.h"
#include "dressing/shop/PartButtons.h"
#include "dressing/shop/ShopTabs.h"
#include "entry/top_bar/screen_edges.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kBackgroundDepth = 2;
constexpr int kPanelDepth = 4;
constexpr int kRackDepth = 5;
constexpr int kFigureDepth = 9;
constexpr int kSkinMarkDepth = 45;
constexpr int kOverlayDepth = 50;

// The type doubles as the mark by which message_box_did_selected_button() tells this screen's
// boxes apart, so the three values must differ.
constexpr GW_BUTTON_TYPE kSavedBox = GW_BUTTON_TYPE::kNotice;
constexpr GW_BUTTON_TYPE kPriceBox = GW_BUTTON_TYPE::kQuestion;
constexpr GW_BUTTON_TYPE kMoneyShortBox{2002};

constexpr int kSkinId = 1;
constexpr const char* kSkinMark = "pic/shopping/new/gj_dandan.png";
constexpr int kNobody = -1;
constexpr Point kSkinPriceTag{65, 0};
constexpr float kBarButtonScale = 0.8f;
constexpr Point kReviewFromSave{-160, 0};
constexpr int kSaveGlintFrames = 12;
constexpr float kRefreshDelay = 0.1f;

/// Clears the key of the screen that sent the player here, and builds that screen.
Ref<Scene> take_way_back() {
  // The first key found set decides, and only that one is cleared. The others keep their value for
  // a later visit.
  if (settings().get_bool(setting::kShopFromTasks)) {
    settings().set(setting::kShopFromTasks, false);
    return screens().task_list_scene();
  }
  if (settings().get_bool(setting::kShopFromRoom)) {
    settings().set(setting::kShopFromRoom, false);
    settings().flush();
    return screens().room_scene();
  }
  for (const auto& [from_task, outing_shown] :
       {std::pair{tutorial::kShopFromFirstTask, tutorial::kFirstOutingShown},
        std::pair{tutorial::kShopFromSecondTask, tutorial::kSecondOutingShown}}) {
    if (!tutorial::is_set(from_task)) continue;
    // One write clears both the key of the way back and the flag that the outing was shown, before
    // the task screen is built.
    tutorial::write({{from_task, false}, {outing_shown, false}});
    return screens().tutorial_task_scene();
  }
  // With no key set there is nowhere to go, and leave() then keeps the shop open.
  return nullptr;
}

}  // namespace

LYGuangJieLayer::LYGuangJieLayer()
    : companion_(store().get_current_manpet_id()),
      purse_{player().getCoin(), player().getGold()},
      skin_on_(wears_skin(companion_)) {
  add(Sprite::create("pic/shopping/gj_bgimage.jpg"), {.at = centre(), .z = kBackgroundDepth});
  add(Sprite::create("pic/shopping/gj_huanzhuanglan.png"),
      {.at = from_right(180, 0.5), .z = kPanelDepth});
  figure_ = add(DressedFigure::create(
                    {.companion = companion_, .outfit = store().getCurPetClothes(), .shadows = 1}),
                {.at = from_left(215, 0.49), .z = kFigureDepth});
  // Holds the tabs, part buttons and list, so show_view() can replace all three by emptying one
  // node.
  rack_ = add(Node::create(), {.z = kRackDepth});
  add_skin_toggle();
  add_bottom_bar();
  // Needs rack_ to exist. The mall is the starting view, so the tutorial overlay has to switch
  // only for the wardrobe step.
  show_view(ShopView::kMall);
  add_tutorial_overlay();
}

void LYGuangJieLayer::on_enter() {
  LYBaseScene::on_enter();
  hide_back_button();
  show_request_errors();
  // The second half of a normal save: the outfit goes out once the skin request has been answered.
  observe(reply_notification(Command::kChangeSkin), &LYGuangJieLayer::send_outfit);
  on_reply(Command::kSaveOutfit,
           [this] { GWMessageBox::show("保存成功", {.type = kSavedBox, .delegate = this}); });
  observe(tutorial::kSaveOutfit, [this] {
    // Saving is the lesson's only way out, so it must work again after a failed request.
    save_pending_ = true;
    save();
  });
  observe(notification::kUpdatePrice, [this] { show_price(); });
  observe(notification::kChangeClothes, [this](const Notice& id) { figure_->wear(id.number); });
  // part_buttons_ is read when the notice arrives, not captured, because each change of view makes
  // a new set of buttons.
  observe(notification::kLightUpButton,
          [this](const Notice& part) { part_buttons_->set_lit(part_in(part), true); });
  observe(notification::kRestoreButton,
          [this](const Notice& part) { part_buttons_->set_lit(part_in(part), false); });

  // A look left from an earlier visit may be another companion's, and Review would dress him in it
  // as his own.
  store().setReviewTemp({});
  net().http_802_review_dress(user_id(), companion_);
}

void LYGuangJieLayer::add_skin_toggle() {
  const auto look = [](const char* picture) {
    return MenuItem::create(picture, "pic/shopping/new/gj_dandan2.png");
  };
  const auto toggle = MenuToggle::create(
      {look("pic/shopping/new/gj_dandan1.png"), look("pic/shopping/new/gj_dandan3.png")}, [this] {
        skin_on_ = !skin_on_;
        show_skin_mark();
      });
  // The toggle starts in step with skin_on_. Each tap then flips both, and nothing is sent until a
  // save.
  toggle->set_index(skin_on_ ? 1 : 0);
  add(Menu::at_origin(), {.z = kOverlayDepth})->add(toggle, {.at = from_left(60, 0.185)});

  const auto& skins = store().getSkins().getSkins();
  // With no such record, or a value of 0, the toggle carries no price tag.
  const int price = std::ssize(skins) > kSkinId ? skins[kSkinId]->getStatus() : 0;
  if (price != 0) toggle->add(price_tag(kDiamondPriceTag, price), {.at = kSkinPriceTag});
  show_skin_mark();
}

// The figure was created without its skin, so this mark is the screen's own sprite, at a depth
// above the figure. The old one is removed first, so repeated calls don't stack.
void LYGuangJieLayer::show_skin_mark() {
  if (skin_mark_) skin_mark_->remove_from_parent();
  skin_mark_ = nullptr;
  if (skin_on_) {
    skin_mark_ = add(Sprite::create(kSkinMark), {.at = from_left(150, 0.52), .z = kSkinMarkDepth});
  }
}

void LYGuangJieLayer::add_bottom_bar() {
  Menu& menu = *add(Menu::at_origin(), {.z = kBarDepth});
  menu.add(back_button(method(&LYGuangJieLayer::go_back)), {.at = back_button_place()});
  menu.add(MenuItem::create("pic/shopping/gj_tixing1.png", "pic/shopping/gj_tixing2.png",
                            method(&LYGuangJieLayer::show_task_hint)),
           {.at = from_left(60, 0.88)});

  // The tutorial's tap area for saving lies here.
  const Point save_place = Spot{152 - side_margin() / 2, 0.04};
  menu.add(MenuItem::create("pic/shopping/gj_huigu1.png", "pic/shopping/gj_huigu2.png",
                            method(&LYGuangJieLayer::review)),
           {.at = save_place + kReviewFromSave, .scale = kBarButtonScale});
  // The glint below takes its frames by name from this sheet, so the sheet is loaded first.
  load_sheet("pic/shopping/gj_chongzhi.plist");
  menu.add(MenuItem::create("pic/shopping/gj_baocun1.png", "pic/shopping/gj_baocun2.png",
                            method(&LYGuangJieLayer::save)),
           {.at = save_place, .scale = kBarButtonScale})
      ->add(make_glint("gj_chongzhi_%d.png", kSaveGlintFrames));
  add_price_sign(menu);
}

void LYGuangJieLayer::add_price_sign(Menu& menu) {
  constexpr double kHeight = 0.1;
  menu.add(MenuItem::create("pic/shopping/gj_zongjia.png", ""), {.at = from_left(200, kHeight)});
  const auto add_amount = [this](const char* icon, float x) {
    add(Sprite::create(icon), {.at = from_left(x, kHeight), .z = kBarDepth + 1});
    // The labels start at 0 and are kept as members, because show_price() rewrites them.
    return add(price_label(0),
               {.at = from_left(x + 24, kHeight), .z = kBarDepth + 2, .anchor = kMiddleLeft});
  };
  coin_price_ = add_amount("pic/base/ly_coin.png", 150);
  diamond_price_ = add_amount("pic/base/ly_gold.png", 280);
}

void LYGuangJieLayer::add_tutorial_overlay() {
  const tutorial::ShopStep step = tutorial::due_shop_step();
  if (step == tutorial::ShopStep::kNone) return;
  if (step == tutorial::ShopStep::kWardrobe) show_view(ShopView::kWardrobe);
  add(screens().shop_overlay(static_cast<int>(step)), {.z = kOverlayDepth});
}

void LYGuangJieLayer::show_view(ShopView view) {
  view_ = view;
  // This drops the old list and buttons, so list_ and part_buttons_ must both be set again before
  // anything uses them. The trial outfit is in the store and outlasts the change of view.
  rack_->remove_children();
  rack_->add(make<ShopTabs>(view, method(&LYGuangJieLayer::show_view)));
  part_buttons_ = rack_->add(make<PartButtons>(view, method(&LYGuangJieLayer::show_part)));
  if (view == ShopView::kMall) {
    list_ = rack_->add(LYShangChengTableView::create());
    // Opening the mall makes the next save count even when the clothes are unchanged. The wardrobe
    // leaves the flag as it is.
    save_pending_ = true;
  } else {
    list_ = rack_->add(LYYiGuiTableView::create());
  }
}

void LYGuangJieLayer::show_part(Clothes_Type part) {
  // Remembered so that review() can show the same part again.
  selected_part_ = part;
  list_->show_part(part);
}

// Works the price out afresh from the trial outfit and returns it, so callers decide on the same
// amounts that the player sees.
Money LYGuangJieLayer::show_price() {
  const Money price = price_of(store().getClothesTemp(), store().getClothes());
  coin_price_->set_text(std::to_string(price.coins));
  diamond_price_->set_text(std::to_string(price.diamonds));
  return price;
}

void LYGuangJieLayer::show_task_hint() {
  if (const auto task = store().getTasks().get_pet_current_task(companion_)) {
    add(LYGuangJieTiShi::create_with_type(task->getTalk()), {.z = kOverlayDepth});
  } else {
    GWMessageBox::show("沒有任務哦");
  }
}

void LYGuangJieLayer::review() {
  GWLoading::stop();
  const Outfit& saved = store().getReviewTemp();
  for (const Clothes_Type part : kClothesParts) {
    // A part that is bare in the saved look keeps whatever is on trial.
    if (saved.is_bare(part)) continue;
    if (view_ == ShopView::kMall) part_buttons_->make_all_plain();
    post(notification::kChangeClothes, saved[part]);
    // The post above only redraws the figure, so the trial outfit has to be changed here as well.
    store().getClothesTemp().put_back(saved[part]);
  }
  // Reloads the rows, so the frame moves to the piece that is now on trial.
  list_->show_part(selected_part_);
}

void LYGuangJieLayer::refresh_after_purchase() {
  if (view_ == ShopView::kMall) part_buttons_->make_all_plain();
  show_price();
  // Redrawn rows lose the lock and price tag of pieces that are owned by now.
  list_->updateTableView();
  update_display();
}

// Spends the flag while asking. After the mall opens, the first call returns true even with
// unchanged clothes; a second one returns true only if the trial outfit differs from the worn one
// or the flag was set again.
bool LYGuangJieLayer::take_pending_save() {
  return std::exchange(save_pending_, false) ||
         store().getClothesTemp() != store().getCurPetClothes();
}

void LYGuangJieLayer::save() {
  const Money price = show_price();
  // The flag is spent even when the money falls short, since it is read before can_afford().
  if (take_pending_save() && can_afford(price)) send_skin_then_outfit();
}

// With nothing to save he leaves at once. Changes that cost nothing are saved without a question,
// and only a real price opens the box.
void LYGuangJieLayer::go_back() {
  const Money price = show_price();
  if (!take_pending_save()) return leave();
  if (price.is_nothing()) return send_skin_then_outfit();
  GWMessageBox::show(purchase_question(price), {.type = kPriceBox, .delegate = this});
}

bool LYGuangJieLayer::can_afford(const Money& price) {
  if (purse_.covers(price)) return true;
  // Yes just closes this box, so he can go on choosing. No leads to save_without_buying().
  GWMessageBox::show("金幣或鑽石不夠了。\n按「確定」繼續挑選，\n按「取消」換回原來的衣服。",
                     {.type = kMoneyShortBox, .delegate = this});
  return false;
}

void LYGuangJieLayer::await_save() {
  GWLoading::showLoading();
  // Registered before the request is sent. finish_save() posts this notification, and the delayed
  // refresh matters when leave() finds no screen to go to.
  observe(notification::kRequestBuyClothes,
          [this] { after(kRefreshDelay, &LYGuangJieLayer::refresh_after_purchase); });
}

void LYGuangJieLayer::send_skin_then_outfit() {
  await_save();
  // With the skin switched off, -1 goes out in place of the companion's id.
  net().http_804_change_pet_skin(user_id(), skin_on_ ? companion_ : kNobody, kSkinId);
}

void LYGuangJieLayer::send_outfit_alone() {
  await_save();
  send_outfit();
}

void LYGuangJieLayer::send_outfit() { net().http_801_update_dress(user_id(), companion_); }

void LYGuangJieLayer::save_without_buying() {
  // A reference into the store, so the assignment below is what the list and the price read from
  // then on.
  TrialOutfit& on_trial = store().getClothesTemp();
  on_trial = reverted(on_trial.outfit(), store().getCurPetClothes(), store().getClothes());
  // Several parts may have changed at once, so the whole figure is dressed again. The trial outfit
  // must be settled before this, the refresh and the request.
  figure_->dress(on_trial.outfit());
  refresh_after_purchase();
  send_outfit_alone();
}

void LYGuangJieLayer::message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                                      GW_BUTTON_TAGS tag) {
  box->animation_out();
  // Whichever button closes the box after a save, the result is the same, so this comes before the
  // test for No.
  if (type == kSavedBox) return finish_save();
  if (tag == GW_BUTTON_TAGS::kNo) return save_without_buying();
  // The price is worked out again on a yes. If the money falls short, can_afford() opens its own
  // box and nothing is sent.
  if (type == kPriceBox && can_afford(show_price())) send_outfit_alone();
}

void LYGuangJieLayer::finish_save() {
  // Reached only after the server has answered the save, so until then the worn outfit stays the
  // one to fall back on.
  store().wear_clothes_temp();
  post(notification::kRequestBuyClothes);
  leave();
}

void LYGuangJieLayer::leave() {
  store().copy_clothes_temp();
  // take_way_back() clears its key as it builds the scene, so it is called just once, when he is
  // really leaving.
  if (const auto scene = take_way_back()) director().replace(scene, Transition::fade(0.5f));
}

}  // namespace heartroom
