/*
 * Shows a companion's introduction, the terms for unlocking him and a button that suits his
 * status. Everything hangs on `content_`, so that the whole popup can shake as one. An unlocking
 * sends request 902 and leaves the popup open; the reply makes it post its notices, which the hub
 * hears, and then remove itself. A touch outside the popup's area removes it too.
 */
#include "entry/hub/LYDetailsLayer.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "core/notification_names.h"
#include "entry/hub/LYChooseTableView.h"
#include "entry/layout.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr int kControlsPriority = LYChooseTableView::kTouchPriority;
/// From the window's centre.
constexpr Rect kPopupArea{-251, -235, 537, 315};

constexpr Spot kPriceFrame{0, 0.31};
constexpr double kUpperRow = 0.295;
constexpr double kLowerRow = 0.26;
constexpr float kPriceIconX = -90;
constexpr float kPriceX = -65;
constexpr float kLevelIconX = 60;
constexpr float kLevelX = 80;
constexpr float kUnlockX = 180;
constexpr Spot kNotYetBesideOnePrice{190, 0.284};
constexpr Spot kNotYetBesideTwoPrices{190, 0.25};

}  // namespace

LYDetailsLayer::LYDetailsLayer(int companion)
    : companion_(companion), content_(add(Sprite::create())) {
  content_->add(Sprite::create(format("pic/choose/xiangqing/xq_%d.png", companion)),
                {.at = centre()});
  add_terms(*store().getManpets().pet_or_blank(companion));
  content_->add(LYChooseTableView::creat_with_text(companion));
  // One step behind the scrolling text and the menu, which share a priority: they get a touch
  // first, and what they leave is swallowed here before it reaches the hub.
  listen_for_touches(kControlsPriority + 1, Touches::kSwallow);
}

void LYDetailsLayer::add_terms(const LYManpetItem& pet) {
  const int coins = pet.getNeed_coin();
  const int diamonds = pet.getNeed_gold();
  const bool two_prices = coins != 0 && diamonds != 0;
  // With 500 coins and 20 diamonds, the coins stand on the upper row at 0.295 and the diamonds on
  // the lower at 0.26, along with the level and the unlock button. With one price, all of them
  // share the upper row.
  const double last_row = two_prices ? kLowerRow : kUpperRow;

  content_->add(Sprite::create(two_prices ? "pic/choose/xiangqing/xq_jiesuo2.png"
                                          : "pic/choose/xiangqing/xq_jiesuo1.png"),
                {.at = kPriceFrame});
  // A price of 0 means that this currency is not asked for, so it gets neither icon nor number.
  if (coins != 0) add_figure("pic/base/ly_coin.png", coins, kPriceIconX, kPriceX, kUpperRow);
  if (diamonds != 0) add_figure("pic/base/ly_gold.png", diamonds, kPriceIconX, kPriceX, last_row);
  if (pet.getUnlock_type() == PET_UNLOCK_TYPE::kLevel) {
    add_figure("pic/choose/xiangqing/lv.png", pet.getUnlock_grade(), kLevelIconX, kLevelX,
               last_row);
  }
  add_button(pet, two_prices);
}

void LYDetailsLayer::add_figure(const char* icon, int value, float icon_x, float label_x,
                                double row) {
  content_->add(Sprite::create(icon), {.at = Spot{icon_x, row}});
  content_->add(ui_label(format("%d", value), 30),
                {.at = Spot{label_x, row}, .anchor = kMiddleLeft});
}

void LYDetailsLayer::add_button(const LYManpetItem& pet, bool two_prices) {
  Menu* menu = content_->add(Menu::at_origin(kControlsPriority));
  // Any status but unlockable gets the other button, which can still be pressed but merely shakes
  // the popup.
  if (pet.getStatus() == PET_UNLOCK_STATUS::kUnlockable) {
    menu->add(MenuItem::create("pic/choose/xiangqing/xq_jiesuo_normail.png",
                               "pic/choose/xiangqing/xq_jiesuo_selected.png",
                               method(&LYDetailsLayer::jhCallBack)),
              {.at = Spot{kUnlockX, two_prices ? kLowerRow : kUpperRow}});
  } else {
    menu->add(MenuItem::create("pic/choose/xiangqing/xq_jiesuo_no.png", "",
                               method(&LYDetailsLayer::mjhCallBack)),
              {.at = two_prices ? kNotYetBesideTwoPrices : kNotYetBesideOnePrice});
  }
}

void LYDetailsLayer::on_enter() {
  on_reply(Command::kUnlockCompanion, &LYDetailsLayer::notification_902_callback);
  // The popup stays open after an error, so the player can press the button again.
  observe(notification::kHttpError, [] { log_line("LYDetailsLayer::notification_http_error."); });
}

bool LYDetailsLayer::on_touch_began(const Touch& touch) {
  // The touch is claimed even when it closes the popup, so it does not also press a companion
  // behind it.
  if (!hits_from_centre(kPopupArea, touch)) remove_from_parent();
  return true;
}

void LYDetailsLayer::jhCallBack() {
  GWLoading::showLoading();
  net().http_902_unlock_manpet(user_id(), companion_);
}

void LYDetailsLayer::mjhCallBack() {
  const auto nudge = [](float x) { return sequence(move_by(0.08f, {x, 0}), wait(0.06f)); };
  // The nudges are relative moves. Without the stop and the return to the origin, a tap during a
  // shake would start from wherever the last one had got to, and repeated taps would carry the
  // popup away.
  content_->stop_actions();
  content_->set_position({});
  content_->run(sequence(nudge(-5), nudge(5), nudge(-5)));
}

void LYDetailsLayer::notification_902_callback() {
  // Only the two starters post this; the hub uses the number to move the tutorial on and to set
  // the alarms.
  if (companion_ == kFirstCompanionId) post(notification::kStarterUnlocked, 1);
  if (companion_ == kSecondCompanionId) post(notification::kStarterUnlocked, 2);
  post(notification::kUpdateMoneyAndLevel);
  // Comes last, because removal may destroy this layer, and `companion_` is read above.
  remove_from_parent();
}

}  // namespace heartroom
