/*
 * Draws a paged list of mails or notes from the data store and turns taps into server requests.
 * The store's list is the shared state: a request changes nothing on the board, and the reply
 * triggers a redraw from the store. The reply that brings the other tab's list makes the board
 * replace itself with its twin. Subclasses fill in the style, the row text and what a tap opens.
 */
#include "social/mail/MailPopup.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "core/notification_names.h"
#include "social/Pager.h"
#include "utils/TKAppUtils.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -129;
// Less than the layer's -129, so the buttons get a touch before the board does. An open letter's
// layer, at -133, comes before both.
constexpr int kButtonPriority = -131;
constexpr Rect kBoardArea{-300, -295, 598, 625};

constexpr Spot kBoard{0, 0.52};
constexpr Spot kUnreadLabel{0, 0.685};
constexpr Spot kClose{275, 0.772};
constexpr Spot kLeftArrow{-150, 0.29};
constexpr Spot kRightArrow{150, 0.29};
constexpr Spot kPageLabel{0, 0.29};

constexpr int kRowsPerPage = 5;
constexpr double kFirstRowY = 0.63;
constexpr double kRowPitch = 0.07;
constexpr double kRowX = -5;
constexpr double kStateX = -240;
constexpr double kActionX = 220;
constexpr double kTextDrop = 0.002;
constexpr float kRowStretch = 1.5f;

Ref<Label> counter(float size, Size box, float outline, Colour outline_colour) {
  return Label::create("", {.font = kUiFont,
                            .size = size,
                            .colour = kYellow,
                            .box = box,
                            .vertical_align = VerticalAlign::kCentre,
                            .outline = outline,
                            .outline_colour = outline_colour});
}

Ref<Label> row_label(std::string text) {
  return Label::create(std::move(text), {.font = kUiFont,
                                         .size = 22,
                                         .box = {345.6, 53.4},
                                         .align = Align::kLeft,
                                         .vertical_align = VerticalAlign::kCentre,
                                         .outline = 0.5f,
                                         .outline_colour = kYellow});
}

}  // namespace

// The loading sign goes up before the request. The kReadMail reply then redraws the list through
// init_kuang.
void lqCallBack(const LYMailItem& mail) {
  GWLoading::showLoading();
  net().http_401_read_mail(user_id(), mail.getMail_id());
}

void scCallBack(const LYMailItem& mail) {
  GWLoading::showLoading();
  net().http_402_delete_mail(user_id(), mail.getMail_id());
}

MailPopup::MailPopup(MailOpener opener, const Style& style)
    : SocialPopup(kClear, kTouchPriority, kBoardArea), opener_(opener), style_(style) {
  init_UI_view();
  enable_back_key_soon();
}

void MailPopup::init_UI_view() {
  add(Sprite::create("pic/email/e_bgkuang.png"), {.at = kBoard});
  unread_label_ = add(counter(35, {624, 50}, 2.5f, kWhite), {.at = kUnreadLabel});
  page_label_ = add(counter(36, {100, 50}, 1.8f, kYellow), {.at = kPageLabel});
  add(Sprite::create(style_.own_tab_picture), {.at = style_.own_tab});
  Menu* menu = add(Menu::at_origin(kButtonPriority));
  menu->add(close_button([this] { close(); }), {.at = kClose});
  menu->add(picture_button(style_.other_tab_button, method(&MailPopup::request_other_list)),
            {.at = style_.other_tab});
  pager_ = add(make<Pager>(Pager::Setup{.rows_per_page = kRowsPerPage,
                                        .left_arrow = kLeftArrow,
                                        .right_arrow = kRightArrow,
                                        .touch_priority = kButtonPriority,
                                        .turned = method(&MailPopup::init_kuang)}));
  // The rows have a node to themselves, so that init_kuang can clear them without touching the
  // tabs, labels and arrows.
  rows_ = add(Node::create());
}

void MailPopup::on_enter() {
  // The constructor leaves the labels empty and the rows out; this first call fills them from the
  // list already in the store.
  init_kuang();
  // By the time this reply is handled the store holds the other tab's list, which this board's
  // pictures and texts don't fit, so the board is replaced rather than redrawn.
  on_reply(Command::kMails, &MailPopup::give_way_to_twin);
  on_reply(Command::kReadMail, &MailPopup::init_kuang);
  on_reply(Command::kDeleteMail, &MailPopup::init_kuang);
  observe(style_.letter_closed, [this] { set_touch_enabled(true); });
}

void MailPopup::init_kuang() {
  const Records<LYMailItem>& mails = store().getMails();
  // Comes before the other calls to the pager, since the page count, the current page and the row
  // indexes all depend on the number of mails. After a deletion the list may be a page shorter.
  pager_->set_row_count(mails.size());
  const int pages = mails.empty() ? 0 : pager_->page_count();
  log_line("total_page_count == %d", pages);
  // With no mails, pages is 0 and the smaller value wins, so the label reads "0/0" and not "1/0".
  page_label_->set_text(format("%d/%d", std::min(pager_->page(), pages), pages));
  // Counts over the whole list, not just the page on show.
  const auto unread = std::ranges::count(mails, false, &LYMailItem::getRead);
  unread_label_->set_text(TKAppUtils::fill_placeholder(style_.unread_text, std::to_string(unread)));

  rows_->remove_children();
  for (int row = 0; row < kRowsPerPage; ++row) {
    // Rows past the end of the list have no index and stay empty: with 7 mails, the second page
    // has two rows.
    if (const auto index = pager_->index_of_row(row)) add_row(row, mails[*index]);
  }
}

void MailPopup::add_row(int position, const Ref<LYMailItem>& mail) {
  const double y = kFirstRowY - kRowPitch * position;
  // The handler holds its own reference to the mail, so a tap acts on the mail that was drawn even
  // if the store's list has changed since.
  rows_->add(Menu::at_origin(kButtonPriority))
      ->add(picture_button(style_.row_button, [this, mail] { emailCallBack(mail); }),
            {.at = Spot{kRowX, y}})
      ->set_scale(1, kRowStretch);
  rows_->add(row_label(row_text(*mail)), {.at = Spot{0, y - kTextDrop}});
  creat_tishi(y, mail);
}

// The button lies on the row, so it needs a menu of its own, added after the row's.
void MailPopup::creat_tishi(double y, const Ref<LYMailItem>& mail) {
  const bool read = mail->getRead();
  rows_->add(Sprite::create(read ? "pic/email/e_read.png" : style_.unread_picture),
             {.at = Spot{kStateX, y}});
  // One place serves two buttons: a read mail can be deleted, an unread one gets the button that
  // the subclass handles.
  const auto button =
      read ? picture_button("pic/email/e_shanchu", [mail] { scCallBack(*mail); })
           : picture_button(style_.unread_button, [this, mail] { unread_button_tapped(mail); });
  rows_->add(Menu::at_origin(kButtonPriority))->add(button, {.at = Spot{kActionX, y}});
}

void MailPopup::show_letter(const Ref<Node>& letter) {
  // Touches come back only with the notification named in style_.letter_closed, so whatever is
  // shown here, or takes its place, must post that one when it goes.
  set_touch_enabled(false);
  add(letter, {.z = kLetterDepth});
}

void MailPopup::request_other_list() {
  store().clear_news(kMailNews);
  GWLoading::showLoading();
  net().http_400_get_mails(user_id(), style_.other_list);
}

void MailPopup::give_way_to_twin() {
  // Fetched before close(), after which the popup may no longer have a parent to ask.
  Node* host = parent();
  close();
  // The twin inherits the opener, depth and tag, so it stands where this board stood and can be
  // found by the same tag. It draws the new list when it enters.
  host->add(make_twin(opener_), {.z = z(), .tag = tag()});
}

void MailPopup::touched_outside() {
  // The screen to be told depends on where the popup was opened. The close button goes straight to
  // close() instead.
  post(opener_ == MailOpener::kHub ? notification::kMailClosedOverHub
                                   : notification::kMailClosedOverRoom);
  close();
}

}  // namespace heartroom
