/*
 * Builds a panel with a text field and three buttons, and sends the text as request 404 once the
 * word filter allows it. The layer is the field's delegate: `Attachaction` slides the panel up and
 * `Detachaction` brings it back to the centre. The reply to the request, the cancel and close
 * buttons and the back key all end in `fhCallBack`, which replaces the scene with a new hub.
 */
#include "entry/feedback/LYAdviceLayer.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "entry/hub/LYChooseLayer.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"
#include "widgets/text/WordFilter.h"

namespace heartroom {
namespace {

constexpr Spot kAboveKeyboard{0, 0.7};
constexpr float kSlideSeconds = 0.18f;

// On the panel.
constexpr Rect kTextBox{70, 80, 450, 190};
constexpr Point kDoneButton{160, 40};
constexpr Point kCancelButton{420, 40};
constexpr Point kCloseButton{570, 314};

}  // namespace

LYAdviceLayer::LYAdviceLayer() {
  add(Sprite::create("pic/start/st_bgimage.jpg"), {.at = centre(), .z = 1});
  panel_ = add(Sprite::create("pic/choose/c_bg.png"), {.at = centre(), .z = 2});
  text_box_ = panel_->add(
      LYJYTextField::textFieldWithPlaceHolder("請輸入您的寶貴意見:", kUiFont, 30, kTextBox.size()),
      {.at = kTextBox.origin(), .anchor = kBottomLeft});
  text_box_->set_placeholder_colour(kPlaceholderGrey);
  text_box_->setDelegate1(this);
  add_buttons();
  enable_back_key_soon();
}

void LYAdviceLayer::add_buttons() {
  const auto leave = method(&LYAdviceLayer::fhCallBack);
  Menu* menu = panel_->add(Menu::at_origin());
  menu->add(picture_button("pic/common/gw_btn_done", method(&LYAdviceLayer::OKCallback)),
            {.at = kDoneButton});
  menu->add(picture_button("pic/common/gw_btn_cancel", leave), {.at = kCancelButton});
  menu->add(close_button(leave), {.at = kCloseButton});
}

void LYAdviceLayer::on_enter() {
  LYBaseScene::on_enter();
  on_reply(Command::kFeedback, &LYAdviceLayer::fhCallBack);
  show_request_errors();
}

void LYAdviceLayer::Attachaction() { slide_panel_to(kAboveKeyboard); }

void LYAdviceLayer::Detachaction() { slide_panel_to(centre()); }

void LYAdviceLayer::slide_panel_to(Point place) {
  // Ends a slide that is still running, so that two moves do not pull at the panel at once. The
  // new move has a fixed target, so it can start from any place between.
  panel_->stop_actions();
  panel_->run(move_to(kSlideSeconds, place));
}

void LYAdviceLayer::OKCallback() {
  const std::string& text = text_box_->getText();
  // Refused text stays in the field, and no request is sent, so the player can change it and try
  // again.
  if (!LYInputShield::getInstance().allows(text)) {
    GWMessageBox::show("存在敏感字元");
    return;
  }
  GWLoading::showLoading();
  net().http_404_send_suggest(user_id(), text);
}

void LYAdviceLayer::fhCallBack() {
  director().replace(LYChooseLayer::scene(), Transition::fade(0.5f));
}

}  // namespace heartroom
