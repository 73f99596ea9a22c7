/*
 * Builds the form on which a new player types a name and picks a gender, then hands both to the
 * login chain. The constructor lays out the name panel, the start button and the gender buttons.
 * The gender buttons report to handleButtonEvent, which keeps the choice in gender_; the start
 * button leads to on_menuitem_click, which runs the checks and starts chain_. A failed request
 * arrives as an error notice, observed from on_enter onwards.
 */
#include "entry/login/LYStartAnimation.h"

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/notification_names.h"
#include "entry/gender.h"
#include "entry/layout.h"
#include "entry/login/LYCreatName.h"
#include "entry/name_check.h"
#include "platform/ui/Button.h"
#include "widgets/GWLoading.h"
#include "widgets/text/WordFilter.h"

namespace heartroom {
namespace {

/// The server no longer honours the login: the player lingered, or the reply that used it up was
/// lost. Nothing on this screen can renew it.
constexpr int kLoginLapsed = 1008;

constexpr int kNamePanelDepth = 1;
constexpr int kStartButtonDepth = 2;
constexpr int kGenderButtonDepth = 3;

constexpr Spot kStartButton{140, 0.16};
constexpr Size kStartButtonSize{291, 139};
constexpr int kStartButtonPriority = -50;

/// Each button is tagged with its gender.
constexpr struct {
  int gender;
  const char* name;
  Spot place;
} kGenderButtons[] = {{kBoy, "Boy", {-50, 0.42}}, {kGirl, "Girl", {15, 0.42}}};
constexpr Size kGenderButtonSize{50, 50};
constexpr float kPressedScale = 1.1f;
constexpr Point kTickPlace{16, -12};
constexpr int kTickTag = 13107;

}  // namespace

void LYStartAnimation::create_nickname() {
  add(Sprite::create("pic/start/st_bgimage.jpg"), {.at = centre()});
  name_panel_ = add(make<LYCreatName>(), {.z = kNamePanelDepth});
  add_start_button();
  for (const auto& [gender, name, place] : kGenderButtons) {
    add(NQButton::create({.name = name,
                          .normal = gender_picture(gender),
                          .size = kGenderButtonSize,
                          .listener = this}),
        {.at = place, .z = kGenderButtonDepth, .tag = gender});
  }
}

void LYStartAnimation::add_start_button() {
  Button* start = add(Button::create("pic/start/st_start1.png", kStartButtonSize),
                      {.at = kStartButton, .z = kStartButtonDepth});
  start->set_pressed_picture("pic/start/st_start2.png");
  start->set_touch_priority(kStartButtonPriority);
  // A finger that slides off the button before lifting still submits the form, because both kinds
  // of release lead to the same handler.
  for (const auto release : {Button::Event::kUpInside, Button::Event::kUpOutside}) {
    start->on(release, method(&LYStartAnimation::on_menuitem_click));
  }
}

void LYStartAnimation::on_enter() {
  observe(notification::kHttpError, &LYStartAnimation::notification_http_error);
}

void LYStartAnimation::notification_http_error(const Notice& error) {
  log_line("LYStartAnimation::notification_http_error");
  // Any other error leaves the player on the form, where another tap on the start button runs the
  // chain from its first request again.
  if (error.number != kLoginLapsed) {
    show_status_box(error.number);
    return;
  }
  GWLoading::stop();
  GWMessageBox::show("登入已逾時,請重新登入",
                     {.answered = [] { director().replace(screens().launch_scene()); }});
}

void LYStartAnimation::handleButtonEvent(const Touch&, NQButtonEvent event, NQButton* button) {
  // Pressing the gender already chosen does not enlarge its button. A release restores the scale
  // and selects in either case, so choosing the same gender twice is harmless.
  if (event == NQButtonEvent::kPressed && button->tag() != gender_) {
    button->getSelSprite()->set_scale(kPressedScale);
  } else if (event == NQButtonEvent::kReleased) {
    button->getSelSprite()->set_scale(1);
    creat_with_selected(*button);
  }
}

void LYStartAnimation::creat_with_selected(NQButton& button) {
  gender_ = button.tag();
  button.add(tick_, {.at = kTickPlace, .z = 1, .tag = kTickTag});
}

void LYStartAnimation::on_menuitem_click() {
  name_panel_->field().closeIME();
  const std::string& name = name_panel_->field().getText();
  // The short circuit keeps this to one box at a time: a missing gender is not mentioned until the
  // name has passed.
  if (!check_nickname(name) || !check_gender()) return;
  log_line("str === %s, user_id = %u", name.c_str(), user_id());
  chain_->start_for_new_player(name, gender_);
}

// accept_name shows its own box, so one is added here just for the word filter. The limit is 12
// bytes unless the name has no ASCII character: in UTF-8, five Chinese characters (15 bytes) pass,
// while four of them after an "a" (13 bytes) are too long.
bool LYStartAnimation::check_nickname(const std::string& name) const {
  if (!accept_name(name, kNicknameLimits)) return false;
  if (LYMachining::getInstance().allows(name)) return true;
  GWMessageBox::show(kIllegalName);
  return false;
}

bool LYStartAnimation::check_gender() const {
  // Zero is the initial value of gender_ and means that nothing is chosen, so no gender button may
  // carry the tag 0.
  if (gender_ == 0) GWMessageBox::show("請選擇性別");
  return gender_ != 0;
}

}  // namespace heartroom
