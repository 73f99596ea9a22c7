/*
 * Shows the rename dialog and carries a new name from the text field to the server. Confirming
 * checks the name, stores it and sends the request; the reply then announces the change and closes
 * the dialog. Cancel, the back key or a touch outside the panel closes it without sending
 * anything.
 */
#include "room/LYModifyTheName.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "core/notification_names.h"
#include "entry/layout.h"
#include "entry/name_check.h"
#include "room/dialog_parts.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"
#include "widgets/text/name_fields.h"

namespace heartroom {
namespace {

// The lower number is served first, so the buttons get a touch before the dialog swallows it.
constexpr int kTouchPriority = -278;
constexpr int kButtonPriority = -288;
// Measured from the window's centre: x runs from -240 to 240 and y from -105 to 95.
constexpr Rect kDialogArea{-240, -105, 480, 200};
/// The field lies in the middle of its frame, where its line of type fits.
constexpr Spot kFieldFrame{0, 0.535};

}  // namespace

LYModifyTheName::LYModifyTheName() {
  add(Sprite::create(kSmallPanel), {.at = centre()});
  add(Sprite::create("pic/start/st_dikuang.png"), {.at = kFieldFrame, .z = 2});
  Menu* menu = add(Menu::at_origin(kButtonPriority), {.z = 3});
  menu->add(picture_button("pic/common/gw_btn_done", method(&LYModifyTheName::qdCallBack)),
            {.at = Spot{-100, 0.455}});
  menu->add(picture_button("pic/common/gw_btn_cancel", method(&LYModifyTheName::close)),
            {.at = Spot{100, 0.455}});
  field_ = add(LYMainTextField::textFieldWithPlaceHolder("請輸入名字", kUiFont, 50),
               {.at = kFieldFrame, .z = 5});
  TextStyle style = field_->style();
  style.colour = kBlack;
  style.outline = 1;
  field_->set_style(style);
  listen_for_touches(kTouchPriority, Touches::kSwallow);
  enable_back_key_soon();
}

void LYModifyTheName::on_enter() {
  on_reply(Command::kRenameCompanion, &LYModifyTheName::notification_103_callback);
}

bool LYModifyTheName::on_touch_began(const Touch& touch) {
  if (!hits_from_centre(kDialogArea, touch)) close();
  return true;
}

void LYModifyTheName::qdCallBack() {
  const std::string& name = field_->getText();
  // A refused name leaves the dialog open, with nothing stored or sent.
  if (!accept_name(name, kCompanionNameLimits)) return;
  GWLoading::showLoading();
  // Stored before the reply arrives, because kCompanionRenamed is posted without the name.
  store().setNameStr(name);
  net().http_103_change_pet_name(user_id(), name, store().get_current_manpet_id());
}

void LYModifyTheName::notification_103_callback() {
  post(notification::kCompanionRenamed);
  close();
  post(notification::kUpdateMoney);
}

void LYModifyTheName::close() {
  // The keyboard is closed while the field still exists.
  field_->closeIME();
  remove_from_parent();
}

}  // namespace heartroom
