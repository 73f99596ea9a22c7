/*
 * Shows what the player gets for one of five levels, chosen on construction. The first three end
 * in a take button, which removes the layer and posts a notification that the reward was taken;
 * the clothes first fly to the wardrobe, and the quiz must first be answered. The fourth only
 * posts its notification. The fifth asks the server for the companions and, on the reply, replaces
 * the scene with the hub.
 */
#include "room/level/LYLevelRewardLayer.h"

#include <array>
#include <utility>

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "core/tutorial_keys.h"
#include "dressing/clothes_pictures.h"
#include "entry/layout.h"
#include "platform/ui/StripLabel.h"
#include "room/dialog_parts.h"
#include "room/retry_box.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -298;
// Asked before the layer, which swallows the touches that reach it.
constexpr int kButtonPriority = -299;
constexpr float kTextSize = 28;

// The values run from 1 to 5 and are compared with the level passed in, so their order matters.
enum Level { kClothesLevel = 1, kMoneyLevel, kQuizLevel, kGameLevel, kGraduationLevel };

/// A piece of clothing, and the bends of its flight as offsets from where it starts.
struct Gift {
  int clothing_id;
  float x;
  Point first_control;
  Point second_control;
};

// The order matches `clothes_`, since show_clothes adds one picture for each entry and the flight
// pairs them by index.
constexpr std::array<Gift, 3> kGifts{{
    {30001, -150, {80, -100}, {200, -200}},
    {40001, 0, {60, -100}, {160, -200}},
    {60001, 150, {30, -100}, {100, -200}},
}};
constexpr float kSecondsBetweenGifts = 0.4f;

// A badge above and a bar below, with the amount drawn on the bar from a strip of digit pictures.
struct Purse {
  const char* badge;
  float badge_x;
  const char* bar;
  float bar_x;
  const char* digits;
  const char* amount;
};

// The amounts are only drawn; nothing in this layer changes the player's money.
constexpr std::array<Purse, 2> kPurses{{
    {"pic/achievement/cj_coin.png", -100, "pic/shopping/gj_jinbi.png", -100,
     "pic/base/ly_num_coin2.png", "4000"},
    {"pic/achievement/cj_gold_little.png", 100, "pic/shopping/gj_yuanbao.png", 105,
     "pic/base/ly_num_gold2.png", "100"},
}};

struct Answer {
  const char* text;
  bool right;
};

constexpr std::array<Answer, 3> kAnswers{{
    {"A. 不能進入劇情", false},
    {"B. 任務的經驗會減少", false},
    {"C. A B 都對", true},
}};

}  // namespace

// The small panel is a child of the large one, so the large one must be initialised first.
LYLevelRewardLayer::LYLevelRewardLayer(int level)
    : level_(level),
      large_panel_(add(Sprite::create(kLargePanel), {.at = centre()})),
      small_panel_(
          large_panel_->add(Sprite::create(kSmallPanel), {.at = large_panel_->size().centre()})) {
  listen_for_touches(kTouchPriority, Touches::kSwallow);
  init_contents();
}

// Runs inside the constructor, so the fourth level's notification is posted before the layer has a
// parent. A level outside 1 to 5 shows the bare panels.
void LYLevelRewardLayer::init_contents() {
  if (level_ == kClothesLevel) show_clothes();
  if (level_ == kMoneyLevel) show_money();
  if (level_ == kQuizLevel) show_quiz();
  if (level_ == kGameLevel) post(tutorial::kLevel4RewardTaken);
  if (level_ == kGraduationLevel) request_hub();
}

void LYLevelRewardLayer::on_enter() {
  on_reply(Command::kCompanions, &LYLevelRewardLayer::notification_901_callback);
  on_request_error(method(&LYLevelRewardLayer::notification_http_error),
                   method(&LYLevelRewardLayer::offer_retry_by_touch));
}

bool LYLevelRewardLayer::on_touch_began(const Touch&) {
  // Reading the flag also clears it, so one touch sends one request and later touches do nothing
  // until another failure sets it again.
  if (std::exchange(retry_on_touch_, false)) request_hub();
  return true;
}

void LYLevelRewardLayer::add_take_button(const Ref<Label>& caption) {
  add(Menu::at_origin(kButtonPriority))
      ->add(take_button(caption, method(&LYLevelRewardLayer::on_btn_take_clicked)),
            {.at = centre() + Point{0, -90}});
}

void LYLevelRewardLayer::on_btn_take_clicked(MenuItem& button) {
  log_line("LYLevelRewardLayer::on_btn_take_clicked.");
  // Prevents a second tap from starting the flight or posting the notification twice.
  button.set_enabled(false);
  if (level_ == kClothesLevel) fly_clothes_to_wardrobe();
  if (level_ == kMoneyLevel) hand_over(tutorial::kLevel2RewardTaken);
  if (level_ == kQuizLevel) hand_over(tutorial::kLevel3RewardTaken);
}

// The layer is gone from the tree before listeners hear of it. After the removal only the
// parameter is used, as the parent may have held the last reference to this layer.
void LYLevelRewardLayer::hand_over(const char* notification) {
  remove_from_parent();
  post(notification);
}

void LYLevelRewardLayer::show_clothes() {
  add_take_button(ui_label("收衣服喲", kTextSize));
  for (const Gift& gift : kGifts) {
    clothes_.push_back(add(Sprite::create(shop_icon(gift.clothing_id)), {.at = Spot{gift.x, 0.5}}));
  }
}

void LYLevelRewardLayer::fly_clothes_to_wardrobe() {
  const Point wardrobe = at_side({230, 0.09});
  // The high depth lets the clothes disappear behind the wardrobe.
  add(Sprite::create("pic/shopping/gj_yifukuang.png"), {.at = wardrobe, .z = 1000});
  log_line("x = %f, y = %f", wardrobe.x, wardrobe.y);
  for (std::size_t i = 0; i < kGifts.size(); ++i) {
    const Point start = clothes_[i]->position();
    // The bends are offsets from the start, but the end is the wardrobe's own position, so the
    // flights meet there from different places.
    const Action flight = ease_back_in(
        bezier_to(1, start + kGifts[i].first_control, start + kGifts[i].second_control, wardrobe));
    // The waits are 0, 0.4 and 0.8 seconds. With one second of flight and half a second of fading,
    // the last piece is done after about 2.3 seconds.
    const Action vanish = sequence(wait(kSecondsBetweenGifts * static_cast<float>(i)), flight,
                                   fade_out(0.5f), hide());
    const bool last = i + 1 == kGifts.size();
    // The pieces take equally long and the last starts latest, so its end is the end of the whole
    // flight.
    clothes_[i]->run(last ? sequence(vanish, call(method(&LYLevelRewardLayer::on_reward_finished)))
                          : vanish);
  }
}

void LYLevelRewardLayer::on_reward_finished() {
  log_line("LYLevelRewardLayer::on_reward_finished.");
  hand_over(tutorial::kLevel1RewardTaken);
}

void LYLevelRewardLayer::show_money() {
  add_take_button(ui_label("收錢了~", kTextSize));
  const Size panel = small_panel_->size();
  for (const Purse& purse : kPurses) {
    small_panel_->add(Sprite::create(purse.badge),
                      {.at = panel.at(0.5, 0.65) + Point{purse.badge_x, 0}});
    Node* bar = small_panel_->add(Sprite::create(purse.bar),
                                  {.at = panel.at(0.5, 0.35) + Point{purse.bar_x, 0}});
    // The digits are cut from a strip in cells of 18 by 20.
    bar->add(StripLabel::create(purse.amount, purse.digits, {18, 20}),
             {.at = bar->size().centre() + Point{10, 0}, .anchor = kMiddle});
  }
}

void LYLevelRewardLayer::show_quiz() {
  const Size panel = large_panel_->size();
  large_panel_->add(ui_label("偶霸心情不好會", kTextSize), {.at = panel.at(0.2, 0.88)});
  // Stays hidden until the first wrong answer.
  hint_ = large_panel_->add(ui_label("答對才能通過喲~", kTextSize),
                            {.at = panel.at(0.76, 0.14), .visible = false});
  answers_ = large_panel_->add(Menu::at_origin(kButtonPriority), {.at = panel.centre()});
  for (const Answer& answer : kAnswers) {
    Node* bar = answers_->add(MenuItem::create(
        kSelectBar, "pic/ui_component/liveup/ui_select_bar_selected.png",
        [this, right = answer.right](MenuItem& item) { on_question_option_clicked(item, right); }));
    bar->add(ui_label(answer.text, kTextSize),
             {.at = bar->size().at(0.08, 0.5), .anchor = kMiddleLeft});
    bar->add(Sprite::create(answer.right ? kRightMark : kWrongMark),
             {.at = bar->size().at(0.925, 0.5), .tag = kAnswerMarkTag, .visible = false});
  }
  // Has to follow the loop, because it arranges the bars already in the menu.
  answers_->align_in_column(14);
}

// A wrong choice disables only its own bar and shows the hint, so the player can go on trying the
// others. The right choice closes the whole menu and leaves its tick on view for two seconds
// before the note.
void LYLevelRewardLayer::on_question_option_clicked(MenuItem& bar, bool right) {
  log_line("LYLevelRewardLayer::on_question_option_clicked ...");
  bar.set_enabled(false);
  bar.child(kAnswerMarkTag)->set_visible(true);
  if (!right) return hint_->set_visible(true);
  answers_->set_enabled(false);
  after(2, &LYLevelRewardLayer::show_note);
}

void LYLevelRewardLayer::show_note() {
  // Must come before the note is added, or the note would be hidden too. The old children are
  // hidden, not removed, so the pointers to them stay valid.
  for (const Ref<Node>& child : large_panel_->children()) child->set_visible(false);
  const Size panel = large_panel_->size();
  large_panel_->add(
      Label::create("答對了~!\n\n心情不好~!\n既不能進入劇情\n普通任務的經驗也少的可憐嘍",
                    paragraph_style(26, panel * 0.8f)),
      {.at = panel.at(0.5, 0.68)});
  // This button goes on the layer itself, so hiding the panel's children has no effect on it.
  add_take_button(Label::create(
      "我知道了",
      {.font = kUiFont, .size = kTextSize, .outline = 0.5f, .outline_colour = {255, 10, 230}}));
}

// Serves the first attempt as well as both ways of retrying: the retry box and a touch on the
// layer.
void LYLevelRewardLayer::request_hub() {
  GWLoading::showLoading();
  net().http_901_get_manpets_status(user_id());
}

void LYLevelRewardLayer::notification_901_callback() {
  // Replacing the scene also takes this layer away, so it needs no removal of its own.
  director().replace(screens().hub_scene(), Transition::split_rows(0.3f));
}

// The last level's layer has no button, and the data store's own box only closes: without this, a
// barred login would leave the player behind a layer that takes every touch.
void LYLevelRewardLayer::offer_retry_by_touch() { retry_on_touch_ = level_ == kGraduationLevel; }

void LYLevelRewardLayer::notification_http_error(int status) {
  log_line("LYLevelRewardLayer::notification_http_error.");
  // Only the last level depends on its request to go on, so it offers a retry; the others just
  // show the status.
  if (level_ == kGraduationLevel) {
    show_retry_box(status, method(&LYLevelRewardLayer::request_hub));
  } else {
    show_status_box(status);
  }
}

}  // namespace heartroom
