/*
 * Offers three ways in and leads two of them to the hub. A tap checks the typed text where there
 * is any, shows the loading indicator and sends a request; the reply arrives in the matching
 * notification method. Guest and account logins then hand over to post_login_, while a
 * registration only returns to the login form with the new account filled in. Both forms are built
 * once and swapped in and out of the layer.
 */
#include "entry/login/LYLoginLayer2.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "core/saved_login.h"
#include "core/settings_keys.h"
#include "entry/captioned_button.h"
#include "entry/layout.h"
#include "platform/ui/NineSlice.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr Colour kGround{200, 194, 204};
constexpr Colour kShade{0, 0, 0, 100};
constexpr int kRuleDepth = 200;
constexpr int kErrorBoxDepth = 3900;
// onShortCutLogin() stores this as the login provider, and checkSDKPlatform() compares against it
// at the next entry.
constexpr char kGuestProvider[] = "default";

// The curtains are anchored by their inner edges, 260 to each side of the middle. A gap of 520
// stays open, and a wider window shows more curtain.
constexpr Spot kLeftCurtain{-260, 0.5};
constexpr Spot kRightCurtain{260, 0.5};
constexpr Spot kTitleBar{0, 0.85};
constexpr Spot kGuestEmblem{0, 0.42};
constexpr Spot kGuestNotice{0, 0.25};
constexpr Size kGuestNoticeBox{400, 60};

// From the window's centre.
constexpr Point kGuestButton{0, -220};
constexpr Point kRememberToggle{140, 270};
constexpr CredentialsView::Field kLoginFields[] = {{"帳 號:", 220}, {"密 碼:", 120}};
constexpr CredentialsView::Field kRegistrationFields[] = {
    {"帳 號:", 250}, {"密 碼:", 175}, {"重複密碼:", 100, -120}};

void showErrorMessage(CredentialFault fault) {
  GWMessageBox::show(fault.message(), {.z = kErrorBoxDepth});
}

}  // namespace

LYLoginLayer2::LYLoginLayer2() {
  log_line("LYLoginLayer2::init()");
  set_fill(kGround);
  // Children of equal depth are drawn in the order they are added, so the backdrop goes first. The
  // forms are only built here; on_enter() attaches one of them.
  add_backdrop();
  add_guest_login();
  build_login_view();
  build_registration_view();
}

void LYLoginLayer2::add_backdrop() {
  add(Sprite::create("pic/qingjing/bg_004.jpg"), {.at = centre()});
  add(Sprite::create("pic/login/l_bg.png"), {.at = centre()});
  constexpr char kCurtain[] = "pic/qingjing/bg_005.png";
  add(Sprite::create(kCurtain), {.at = kLeftCurtain, .anchor = kMiddleRight});
  add(Sprite::create(kCurtain), {.at = kRightCurtain, .anchor = kMiddleLeft})->set_flipped_x(true);
  // Black at 100 of 255, about 39 percent, darkens the pictures added before it. The title bar and
  // all that follows stay bright.
  add(Layer::create(kShade));

  NineSlice* title_bar = add(NineSlice::create("pic/login/l_up_plat.png"), {.at = kTitleBar});
  // With the corners kept at 3 by 3, the bar can be stretched to any window width without
  // distorting its edges.
  title_bar->set_corners({3, 3});
  title_bar->set_size({width(), title_bar->height()});
  for (const Point place : {centre(), size().at(0.5, 0.1) - Point{0, 18}}) {
    add(Sprite::create("pic/daily/r_bar.png"), {.at = place, .z = kRuleDepth});
  }
}

void LYLoginLayer2::add_guest_login() {
  add(Sprite::create("pic/login/l_quick_login.png"), {.at = kGuestEmblem});
  add(Menu::create())
      ->add(captioned_button("pic/login/l_login", "遊客登入", 30,
                             method(&LYLoginLayer2::onShortCutLogin)),
            {.at = kGuestButton});
  add(Label::create("遊客帳號將綁定該設備,如需在其他設備登入,請使用註冊帳號!",
                    {.font = kUiFont, .size = 20, .box = kGuestNoticeBox}),
      {.at = kGuestNotice});
}

void LYLoginLayer2::build_login_view() {
  login_view_ = make<CredentialsView>(
      "pic/login/l_text_login.png", kLoginFields,
      CredentialsView::Choice{"登 入", method(&LYLoginLayer2::onLogin)},
      CredentialsView::Choice{"註 冊", method(&LYLoginLayer2::onSwitchLayer)});
  login_view_->fill({saved_account(), store().getStrPwd()});
  add_remember_toggle();
}

void LYLoginLayer2::add_remember_toggle() {
  constexpr Point kDot{30, 20};
  constexpr Point kCaption{90, 20};
  MenuItem* toggle = login_view_->add(Menu::create())
                         ->add(MenuItem::create("pic/login/l_btn_remember.png", "",
                                                method(&LYLoginLayer2::onRemember)),
                               {.at = kRememberToggle});
  toggle->add(Sprite::create("pic/sc/storePoint_normal.png"), {.at = kDot, .scale = 1.5f});
  toggle->add(ui_label("記住帳號", 20), {.at = kCaption});
  // The tick lies exactly over the empty dot, so showing or hiding it is enough to change the
  // look. A device without this setting starts with the tick on.
  remember_tick_ =
      toggle->add(Sprite::create("pic/sc/storePoint_selected.png"),
                  {.at = kDot, .visible = settings().get_bool(setting::kRememberAccount, true)});
}

void LYLoginLayer2::build_registration_view() {
  registration_view_ = make<CredentialsView>(
      "pic/login/l_text_register.png", kRegistrationFields,
      CredentialsView::Choice{"註 冊", method(&LYLoginLayer2::onRegister)},
      CredentialsView::Choice{"已有帳號", method(&LYLoginLayer2::onSwitchLayer)});
}

void LYLoginLayer2::on_enter() {
  on_reply(Command::kSelectServer);
  on_reply(Command::kRegister, &LYLoginLayer2::notification_http_906);
  on_reply(Command::kAccountLogin, &LYLoginLayer2::notification_http_907);
  on_reply(Command::kGuestLogin, &LYLoginLayer2::notification_http_908);
  // Every entry starts with the login form, even if the registration form was showing before.
  show_view(*login_view_);
  checkSDKPlatform();
}

void LYLoginLayer2::checkSDKPlatform() {
  if (settings().get_text(setting::kLoginProvider) != kGuestProvider) GWLoading::stop();
}

// Detaches both, so the caller need not know which one is attached; on the first call neither is.
// The members keep a reference to each form, so a detached one lives on with its typed text.
void LYLoginLayer2::show_view(CredentialsView& view) {
  login_view_->detach();
  registration_view_->detach();
  add(&view);
}

void LYLoginLayer2::onSwitchLayer() {
  // A form has a parent only while it is showing, so no separate flag is needed.
  show_view(login_view_->parent() ? *registration_view_ : *login_view_);
}

void LYLoginLayer2::onRemember() { remember_tick_->set_visible(!remember_tick_->is_visible()); }

void LYLoginLayer2::onShortCutLogin() {
  GWLoading::showLoading();
  // Stored and flushed before the request goes out, so the choice is kept whatever the server
  // replies.
  settings().set(setting::kLoginProvider, kGuestProvider);
  settings().flush();
  net().http_908_shortcutLogin(store().getCustom_id(), store().getCustom_id(), "");
}

void LYLoginLayer2::notification_http_908() {
  // A guest's account name is the custom id itself, the same one that was sent with the request.
  store().setStrUsr(store().getCustom_id());
  post_login_->start_http_request();
}

void LYLoginLayer2::onLogin() {
  login_view_->close_keyboard();
  const Credentials typed = login_view_->credentials();
  // A fault ends the method before the indicator is shown or anything is sent, so the player can
  // correct the text at once.
  if (const auto fault = check_login(typed)) return showErrorMessage(fault);
  GWLoading::showLoading();
  net().http_907_login(typed.account, typed.password);
}

void LYLoginLayer2::notification_http_907() {
  log_line("LYLoginLayer::notification_http_907");
  // The reply brings no credentials to this method, so they are read from the form again. They go
  // into the store before the next request starts, since start_http_request() is given no account.
  const auto [account, password] = login_view_->credentials();
  store().setStrUsr(account);
  store().setStrPwd(password);
  save_login(account, password);
  post_login_->start_http_request();
}

void LYLoginLayer2::onRegister() {
  registration_view_->close_keyboard();
  const Credentials typed = registration_view_->credentials();
  // The repetition is passed separately, because credentials() covers only the first two fields.
  if (const auto fault = check_registration(typed, registration_view_->repeated_password())) {
    return showErrorMessage(fault);
  }
  GWLoading::showLoading();
  net().http_906_registerUser(store().getCustom_id(), typed.account, typed.password);
}

void LYLoginLayer2::notification_http_906() {
  log_line("LYLoginLayer::notification_http_906()");
  const Credentials registered = registration_view_->credentials();
  log_line("register count:%s", registered.account.c_str());
  save_login(registered.account, registered.password);
  // The new account is put into the login form but not logged in: the player still presses the
  // login button, and notification_http_907() then puts the account into the store.
  login_view_->fill(registered);
  show_view(*login_view_);
}

}  // namespace heartroom
