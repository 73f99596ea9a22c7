/*
 * Builds the note writer and carries a note from paper choice to server. The chosen paper and the
 * typed text stay in the popup until the send button reads them; the popup then waits for the
 * reply before it closes. Sending and cancelling end in the same closing step, which wakes a note
 * list resting underneath.
 */
#include "social/mail/LYPrvLetter.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "core/notification_names.h"
#include "entry/LYBaseScene.h"
#include "platform/ui/TableView.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -138;
// One less than the layer's own priority, -139 against -138, so that the buttons and the picker
// get a touch before the layer does.
constexpr int kControlPriority = kTouchPriority - 1;

// The width is five cells of 102, so all the papers show at once without scrolling.
constexpr Rect kPicker{2, 400, 510, 150};
constexpr Size kPickerCell{102, 130};
constexpr Point kPrice{75, 25};
constexpr float kPaperY = 210;
constexpr Rect kField{130, 120, 260, 220};
/// From the middle of the paper's lower edge.
constexpr Point kSendButton{-80, 60};
constexpr Point kCancelButton{80, 60};
constexpr float kLiftSeconds = 0.18f;

void fill_paper_cell(Node& cell, int index) {
  // Cells count from 0 but papers from 1: cell 0 shows zt_icon_1 and the price of paper 1.
  const int type = index + 1;
  cell.add(Sprite::create(format("pic/email/zt_icon_%d.png", type)), {.anchor = kBottomLeft});
  // As the table writes it.
  cell.add(ui_label(store().getPaper()[type]["price"].as_text(), 20), {.at = kPrice});
}

void refresh_top_bar() {
  // The cast gives null when the scene's first child is another kind of node, and then nothing is
  // refreshed.
  auto* screen = dynamic_cast<LYBaseScene*>(running_scene()->children().front().get());
  if (screen) screen->update_display();
}

}  // namespace

LYPrvLetter::LYPrvLetter(std::string receiver_id)
    : SocialPopup(kClear, kTouchPriority), receiver_id_(std::move(receiver_id)) {
  setupView();
}

void LYPrvLetter::on_enter() {
  on_reply(Command::kSendNote, &LYPrvLetter::notification_403_callback);
}

void LYPrvLetter::setupView() {
  board_ = add(Sprite::create("pic/email/zt_bg.png"), {.at = centre()});
  add_paper_picker();
  paper_ = board_->add(Sprite::create(paper_picture(paper_type_)),
                       {.at = {board_->width() / 2, kPaperY}});

  // The menu hangs on the paper, so the button positions count from the middle of its lower edge
  // and move with the board.
  Menu* menu = paper_->add(Menu::at_origin(kControlPriority), {.at = paper_->size().at(0.5, 0)});
  menu->add(picture_button("pic/email/zt_send", method(&LYPrvLetter::OKCallback)),
            {.at = kSendButton});
  menu->add(picture_button("pic/email/zt_cancel", method(&LYPrvLetter::CancalCallback)),
            {.at = kCancelButton});

  field_ = board_->add(
      LYJYTextField::textFieldWithPlaceHolder("請輸入您要發送的內容:", kUiFont, 30, kField.size()),
      {.at = kField.origin(), .anchor = kBottomLeft});
  field_->set_colour(kNoteInk);
  field_->setDelegate1(this);
}

void LYPrvLetter::add_paper_picker() {
  auto* picker = board_->add(TableView::create(kPicker.size(),
                                               {.cell_size = kPickerCell,
                                                .count = [] { return kPaperCount; },
                                                .fill = fill_paper_cell,
                                                .touched = method(&LYPrvLetter::choose_paper)},
                                               Axis::kHorizontal),
                             {.at = kPicker.origin()});
  picker->set_touch_priority(kControlPriority);
  picker->set_bounces(false);
  picker->reload();
  // Lies in the picker's content and so shares the cells' coordinates. It starts over the first
  // cell, in step with paper_type_, which starts at kPlainPaper.
  highlight_ = picker->content().add(Sprite::create("pic/email/zt_icon_bg.png"),
                                     {.z = 1, .anchor = kBottomLeft});
}

void LYPrvLetter::choose_paper(int index) {
  log_line("cell touched at index: %i", index);
  paper_type_ = index + 1;
  // Cell 2, for example, is paper 3 and puts the frame at x = 204.
  highlight_->set_x(kPickerCell.width * index);
  paper_->set_picture(paper_picture(paper_type_));
}

void LYPrvLetter::move_board_to(double height_fraction) {
  // Ends a lift or drop still under way; otherwise two moves would pull at the board when the
  // keyboard opens and closes quickly.
  board_->stop_actions();
  board_->run(move_to(kLiftSeconds, window_size().at(0.5, height_fraction)));
}

void LYPrvLetter::OKCallback() {
  const std::string& text = field_->getText();
  if (text.empty()) {
    GWMessageBox::show("紙條內容是空的喔");
    return;
  }
  log_line("%s", text.c_str());
  // Nothing closes here: the popup goes only when the kSendNote reply arrives, so the text
  // outlives a failed request.
  GWLoading::showLoading();
  net().http_403_send_zitiao(user_id(), receiver_id_, paper_type_, text);
}

void LYPrvLetter::notification_403_callback() {
  // The flag has to be read before CloseCallback, which sets it to false.
  if (!store().getZtBool()) refresh_top_bar();
  CloseCallback();
}

void LYPrvLetter::CancalCallback() {
  CloseCallback();
  log_line("Cancel");
}

void LYPrvLetter::CloseCallback() {
  store().setZtBool(false);
  // LYPaperBox::reply opens this popup without posting anything itself, so this post is what gives
  // the note list its touches back, after sending and cancelling alike.
  post(notification::kNoteClosed);
  close();
}

}  // namespace heartroom
