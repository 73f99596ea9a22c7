/*
 * Builds the score screen from one TaskRewards value: the companion, a comment box chosen by the
 * rating, and two plates on which coins and experience count up. A subclass calls init_contant
 * itself, as on_enter here only schedules the news about friends. When the coin count stops, the
 * label calls back as its delegate and the display is updated.
 */
#include "work/ScoreScreenBase.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "dressing/TKToWearClothes.h"
#include "entry/layout.h"
#include "room/LYMainScene.h"
#include "widgets/box_parts.h"
#include "work/rating.h"

namespace heartroom {
namespace {

constexpr Point kFigureLift{0, 40};
constexpr Spot kCommentBox{0, 0.14};
constexpr Point kAvatar{494, 145};
constexpr Point kComment{225, 130};
constexpr Point kFirstMark{70, 215};
constexpr float kMarkSpacing = 73;
constexpr Point kAmount{118, 20};
constexpr float kTickSeconds = 1.0f / 30;
constexpr float kFriendsNewsDelay = 1.0f;

// Describes one kind of pay. The name goes into both the picture path and the log.
struct PayPlate {
  const char* name;
  Spot place;
  /// About how many ticks the count takes.
  int ticks;
};

constexpr PayPlate kCoinPlate{"coin", {-200, 0.38}, 20};
constexpr PayPlate kExpPlate{"exp", {-200, 0.33}, 5};

std::string comment_on(TaskStatus rating) {
  const auto companion = store().current_manpet();
  switch (rating) {
    case TaskStatus::kRatedS:
      return companion->getComment_s();
    case TaskStatus::kRatedA:
      return companion->getComment_a();
    case TaskStatus::kRatedB:
      return companion->getComment_b();
    case TaskStatus::kRatedF:
      return companion->getComment_f();
    default:
      // A status that is not a rating gives an empty comment, which matches the missing marks in
      // get_message_box.
      return "";
  }
}

Ref<Node> get_message_box(TaskStatus rating) {
  const auto box = Sprite::create(kMessageBoxPicture);
  // The picture is chosen by companion id, so each companion needs a file with its number.
  box->add(Sprite::create(format("pic/score/df_avatar_%d.png", store().get_current_manpet_id())),
           {.at = kAvatar});
  box->add(ScoreScreenBase::comment_label(comment_on(rating)), {.at = kComment});
  if (is_rating(rating)) add_rating_marks(*box, rating, kFirstMark, kMarkSpacing);
  return box;
}

void add_mood_mark(Node& plate, int mood) {
  constexpr Colour kGreen{0, 255, 0};
  const auto add_mark = [&](const char* percent, Colour colour, const char* picture) {
    plate.add(ui_label(percent, 24, colour), {.at = plate.size().centre() + Point{35, 0}});
    plate.add(Sprite::create(picture), {.at = plate.size().centre() + Point{86, 0}});
  };
  // The percentages are only labels: the amount is shown as it was passed in, with nothing added
  // or taken off here. A neutral mood, or an unknown value, draws no mark.
  if (mood == ScoreScreenBase::kMoodRaisedPay) {
    add_mark("+10%", kGreen, "pic/score/df_reward_append.png");
  } else if (mood == ScoreScreenBase::kMoodLoweredPay) {
    add_mark("-5%", kRed, "pic/score/df_reward_reduce.png");
  }
}

void add_pay_plate(Node& screen, const PayPlate& kind, int amount, int mood,
                   TKFlashNumberLabelDelegate* delegate) {
  Sprite* plate = screen.add(Sprite::create(format("pic/score/df_plate_%s.png", kind.name)),
                             {.at = kind.place});
  add_mood_mark(*plate, mood);
  // Integer division makes the tick count approximate: 110 coins over 20 ticks give steps of 5 and
  // so 22 ticks. The minimum of 1 keeps small amounts moving, as 7 / 20 would be 0.
  const int step = std::max(amount / kind.ticks, 1);
  log_line("%s = %d, %s_speed = %d", kind.name, amount, kind.name, step);
  const auto label = TKFlashNumberLabel::create_with_atlas("pic/base/ly_pingjia_coin.png", "0",
                                                           step, kTickSeconds);
  // Without a label the plate stays on the screen with no number, and the delegate is never called
  // for it.
  if (!label) return;
  plate->add(label, {.at = kAmount, .z = 1, .anchor = kMiddleRight});
  // Set before the count starts, so that the delegate cannot miss a call.
  label->set_delegate(delegate);
  label->set_new_number(amount);
}

}  // namespace

Ref<Label> ScoreScreenBase::comment_label(std::string comment) {
  const TextStyle style{.font = kUiFont,
                        .size = 30,
                        .box = {376, 120},
                        .align = Align::kLeft,
                        .vertical_align = VerticalAlign::kCentre};
  return Label::create(std::move(comment), style);
}

void ScoreScreenBase::on_enter() {
  LYBaseScene::on_enter();
  // Waits a second after entry, so the message does not cover the score at once.
  after(kFriendsNewsDelay, &ScoreScreenBase::show_friend_open);
}

void ScoreScreenBase::on_menuitem_back() {
  director().replace(LYMainScene::scene(), Transition::fade(0.3f));
}

void ScoreScreenBase::init_contant(const TaskRewards& rewards) {
  add(Sprite::create("pic/score/df_bg.jpg"), {.at = centre()})->run(forever(ripple(4, 40, 3, 4)));
  add(TKToWearClothes::create(), {.at = kFigureLift});
  add(get_message_box(rewards.status), {.at = kCommentBox});
  add_pay_plate(*this, kCoinPlate, rewards.coin, rewards.mood, this);
  // Experience gets no delegate, so the display is updated for the coin count alone and not a
  // second time.
  add_pay_plate(*this, kExpPlate, rewards.exp, rewards.mood, nullptr);
}

void ScoreScreenBase::show_friend_open() {
  // The level must equal the minimum exactly, so later level-ups do not repeat the news.
  if (player().is_level_up() && player().getLevel() == LYSocial::kMinimumLevel) {
    GWMessageBox::show("恭喜升到8級,好友功能已開啟,快去看看吧!");
  }
}

}  // namespace heartroom
