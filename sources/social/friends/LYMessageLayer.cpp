/*
 * Shows the messages a page at a time and takes one of them through its box. A tap on a row plays
 * a press, then after_button_action opens the box; the button chosen there can send an answer,
 * whose reply rebuilds the page through init_content_view. open_row_, open_message_ and box_
 * describe the message in hand, and the row menu stays disabled until do_when_box_disappear clears
 * them. Each way out of a message passes through that method, a failed request included.
 */
#include "social/friends/LYMessageLayer.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "entry/layout.h"
#include "room/animated_sprite.h"
#include "social/Pager.h"
#include "social/friends/message_texts.h"
#include "utils/TKAppUtils.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"
#include "widgets/fitted_label.h"

namespace heartroom {
namespace {

// A refusal lies over a message's box, and a request error over both.
constexpr int kMessageDepth = 3010;
constexpr int kRefusalDepth = 3100;
constexpr int kErrorDepth = 4000;

constexpr int kRowsPerPage = 8;
constexpr Spot kUnreadLabel{0, 0.745};
constexpr Spot kPageLabel{0, 0.14};
constexpr Spot kLeftArrow{-160, 0.132};
constexpr Spot kRightArrow{160, 0.132};
constexpr Spot kFirstRow{-3.9, 0.68};
// The eighth row lies at 0.68 - 7 * 0.06875 = 0.19875, just above the page label at 0.14.
constexpr double kRowPitch = 0.06875;
/// The text starts where a box of this width, centred on the row, would start.
constexpr float kRowTextBoxWidth = 400;
/// Between the text and the date.
constexpr float kDateGap = 12;
constexpr float kPressSeconds = 0.2f;
constexpr Colour kInk{74, 37, 72};
constexpr Colour kHeadingInk{185, 62, 116};

Ref<Label> heading() {
  return Label::create(
      "",
      {.font = kUiFont, .size = 40, .colour = kHeadingInk, .outline = 3, .outline_colour = kWhite});
}

Ref<Sprite> state_icon(LYMESSAGE_OPERATION state) {
  switch (state) {
    case LYMESSAGE_OPERATION::kNew:
      return looping_sprite(
          TKAppUtils::animationWithPics("pic/haoyou/xiaoxi/hy_icon_msg_new_%d.png", 4, 1, 0.25f));
    case LYMESSAGE_OPERATION::kRead:
      return Sprite::create("pic/haoyou/xiaoxi/hy_icon_msg_unhandle.png");
    default:
      return Sprite::create("pic/haoyou/xiaoxi/hy_icon_msg_handle.png");
  }
}

void fill_row(Node& row, const LYMessageItem& message) {
  row.add(state_icon(message.getOpera()), {.at = row.size().at(0.07, 0.5), .z = 1});
  // Added before the text, whose room is measured up to the date's left edge.
  const Node* date = row.add(ui_label(month_and_day(message.getDate()), 24, kInk),
                             {.at = row.size().at(0.94, 0.46), .z = 1, .anchor = kMiddleRight});
  const auto wording = wording_of(message);
  if (!wording) return;
  // A long nickname would wrap the text onto a second line and into the date.
  const Point start = row.size().at(0.5, 0.46) - Point{kRowTextBoxWidth / 2, 0};
  // In a row 600 wide the text starts at 300 - 200 = 100; with the date's edge at 500 it gets 500
  // - 12 - 100 = 388.
  const float room = date->bounds().x - kDateGap - start.x;
  fit_text(*row.add(ui_label("", 30, kInk), {.at = start, .z = 1, .anchor = kMiddleLeft}),
           wording->row, wording->sender, room);
}

}  // namespace

LYMessageLayer::LYMessageLayer() : SocialScreen(Tab::kMessages) {
  unread_label_ = add(heading(), {.at = kUnreadLabel, .z = kContentDepth});
  page_label_ = add(heading(), {.at = kPageLabel, .z = kContentDepth});
  rows_ = add(Menu::at_origin(), {.z = kContentDepth});
  pager_ = add(make<Pager>(Pager::Setup{.rows_per_page = kRowsPerPage,
                                        .left_arrow = kLeftArrow,
                                        .right_arrow = kRightArrow,
                                        .turned = method(&LYMessageLayer::init_content_view)}),
               {.z = kContentDepth});
  // Needs the labels, the row menu and the pager, so it comes last.
  init_content_view();
}

void LYMessageLayer::on_enter() {
  SocialScreen::on_enter();
  show_request_errors({.z = kErrorDepth, .also = method(&LYMessageLayer::do_when_box_disappear)});
  on_reply(Command::kAnswerMessage, &LYMessageLayer::init_content_view);
}

void LYMessageLayer::init_content_view() {
  do_when_box_disappear();
  const LYSocial& social = store().getSocial();
  // Comes before the labels, as it can change the page: on page 2 of 9 messages, losing one leaves
  // 8 and falls back to page 1.
  pager_->set_row_count(social.getMsgs().size());
  unread_label_->set_text(format("您有%d封未讀信息", social.msg_unread_count()));
  page_label_->set_text(format("%d / %d", pager_->page(), pager_->page_count()));
  rows_->remove_children();
  for (int row = 0; row < kRowsPerPage; ++row) {
    if (const auto index = pager_->index_of_row(row)) add_row(row, social.getMsgs()[*index]);
  }
}

void LYMessageLayer::add_row(int position, const Ref<LYMessageItem>& message) {
  const auto row = picture_button("pic/haoyou/hy_xinxikuang", [this, message](MenuItem& tapped) {
    on_msg_item_clicked(tapped, message);
  });
  fill_row(*row, *message);
  rows_->add(row, {.at = Spot{kFirstRow.x, kFirstRow.y - kRowPitch * position}, .tag = position});
}

void LYMessageLayer::on_msg_item_clicked(MenuItem& row, const Ref<LYMessageItem>& message) {
  rows_->set_enabled(false);
  open_row_ = &row;
  open_message_ = message;
  // Ends the growing back that a message closed just before may still be playing on this row.
  row.stop_actions();
  row.run(sequence(ease_sine_out(scale_to(kPressSeconds, 0.95f)),
                   call(method(&LYMessageLayer::after_button_action))));
}

void LYMessageLayer::after_button_action() {
  log_line("node tag === %d", open_row_->tag());
  const auto wording = wording_of(*open_message_);
  // A message without wording gets no box, so the row is released at once.
  if (!wording) return do_when_box_disappear();
  open_row_->set_enabled(false);
  box_ = GWMessageBox::show(
      wording->question,
      {.type = wording->buttons, .delegate = this, .close = true, .z = kMessageDepth});
  if (open_message_->getOpera() == LYMESSAGE_OPERATION::kHandled) {
    // A handled message cannot be agreed to again, but No still deletes it.
    box_->getItem_yes()->set_enabled(false);
    box_->setMessage("消息已處理");
  }
}

void LYMessageLayer::message_box_did_selected_button(GWMessageBox*, GW_BUTTON_TYPE,
                                                     GW_BUTTON_TAGS tag) {
  // The box lies in front of the loading indicator, so it can be pressed again before the reply.
  if (GWLoading::isLoading()) return;
  if (tag == GW_BUTTON_TAGS::kYes) {
    agree();
  } else if (tag == GW_BUTTON_TAGS::kNo) {
    answer(LYMESSAGE_OPERATION::kDeleted);
  } else if (open_message_->getOpera() == LYMESSAGE_OPERATION::kNew) {
    // Closing the box of a new message marks it as read; for other messages closing sends nothing.
    answer(LYMESSAGE_OPERATION::kRead);
  } else {
    do_when_box_disappear();
  }
}

void LYMessageLayer::agree() {
  // Asked first, because closing the box clears open_message_.
  const char* obstacle = obstacle_to_agreeing(*open_message_);
  if (!obstacle) return answer(LYMESSAGE_OPERATION::kHandled);
  do_when_box_disappear();
  GWMessageBox::show(obstacle, {.z = kRefusalDepth});
}

void LYMessageLayer::answer(LYMESSAGE_OPERATION operation) {
  // The box stays open until the reply or an error closes it.
  GWLoading::showLoading();
  net().http_208_operate_message(user_id(), open_message_->getMsg_id(), operation);
}

void LYMessageLayer::do_when_box_disappear() {
  // Lets callers run this with nothing open, as the constructor does through init_content_view.
  if (!open_row_) return;
  log_line("   .. do_when_box_disappear ..");
  if (box_) box_->clean_box();
  box_ = nullptr;
  open_row_->set_enabled(true);
  // Also cancels a press still under way, whose after_button_action would otherwise find no open
  // row.
  open_row_->stop_actions();
  open_row_->run(sequence(wait(kPressSeconds), ease_back_in(scale_to(kPressSeconds, 1))));
  open_row_ = nullptr;
  open_message_ = nullptr;
  rows_->set_enabled(true);
}

}  // namespace heartroom
