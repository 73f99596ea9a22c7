/*
 * Keeps one shared box and rebuilds its contents for each new question. `create_with_message`
 * finds or makes the box, stores the question and lays out the board; the caller or `ask` then
 * adds it to a scene. Once it is on stage, a timer moves its buttons ahead of the veil. A tap goes
 * to the delegate if there is one, and otherwise removes the box and, for the begin button, runs
 * the callback.
 */
#include "widgets/LYMessageBox.h"

#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr Colour kVeil{100, 100, 100, 100};
constexpr int kTouchPriority = -530;
constexpr float kButtonSpacing = 66;

// Decides which buttons `load_content` adds: 1 gives begin alone, 2 gives begin and late. A value
// outside the list gives 0 and a box without buttons.
int button_count(LY_BUTTON_TYPE type) {
  switch (type) {
    case LY_BUTTON_TYPE::kBeginOnly:
      return 1;
    case LY_BUTTON_TYPE::kRedoTask:
    case LY_BUTTON_TYPE::kGoOut:
    case LY_BUTTON_TYPE::kTaskHint:
    case LY_BUTTON_TYPE::kBuyEnergy:
      return 2;
  }
  return 0;
}

}  // namespace

void LYMessageBox::ask(const std::string& text, LY_AVATAR_TYPE avatar, LY_BUTTON_TYPE type, int z,
                       Callback begun) {
  const auto box = create_with_message(text, nullptr, avatar, type);
  // Set after the box is made, since `create_with_message` clears the callback.
  box->begun_ = std::move(begun);
  running_scene()->add(box, {.z = z});
}

Ref<LYMessageBox> LYMessageBox::create_with_message(const std::string& text,
                                                    LYMessageBoxDelegate* delegate,
                                                    LY_AVATAR_TYPE avatar, LY_BUTTON_TYPE type) {
  // The shared slot does not keep the box alive, so this reference must hold it while it is off
  // its parent.
  Ref<LYMessageBox> box = the_shown<LYMessageBox>().get();
  if (!box) box = make<LYMessageBox>();
  the_shown<LYMessageBox>() = box;
  box->remove_from_parent();
  box->delegate_ = delegate;
  // A reused box may still carry the callback of the question before.
  box->begun_ = nullptr;
  box->message_ = text;
  box->avatar_type_ = avatar;
  box->button_type_ = type;
  // Reads the text, avatar and button type, so these must be set first.
  box->load_content();
  return box;
}

// Also empties the shared slot, so the next question gets a new box instead of a reused one.
void LYMessageBox::clean_box() { remove_the_shown<LYMessageBox>(); }

Ref<Sprite> LYMessageBox::make_board(const std::string& text, LY_AVATAR_TYPE avatar,
                                     bool hint_sign) {
  auto board = Sprite::create("pic/common/ly_box.png");
  if (avatar != LY_AVATAR_TYPE::kNone) {
    board->add(mascot_portrait(static_cast<int>(avatar)), {.at = {518, 96.5}});
  }
  const TextStyle style{.font = kUiFont,
                        .size = 30,
                        .box = {410, 180},
                        .align = Align::kLeft,
                        .vertical_align = VerticalAlign::kCentre};
  board->add(Label::create(text, style), {.at = {243, 160}});
  if (hint_sign) {
    board->add(Sprite::create("pic/common/rw_tishi.png"), {.at = board->size().at(0.83, 0.75)});
  }
  return board;
}

LYMessageBox::LYMessageBox() : ModalLayer(kVeil, kTouchPriority) {
  set_placed_by_anchor(true);
  set_position(centre());
}

void LYMessageBox::load_content() {
  // Drops the old board and its menu. A pointer from `getMenu` is good only until the next
  // rebuild.
  remove_children();
  const bool hint_sign = button_type_ == LY_BUTTON_TYPE::kTaskHint;
  Sprite* board = add(make_board(message_, avatar_type_, hint_sign), {.at = centre()});
  menu_ = board->add(Menu::create(), {.at = board->size().at(0.37, 0.18)});
  const int buttons = button_count(button_type_);
  if (buttons > 0) add_done_sparkle(add_button("pic/common/ly_btn_begin", LY_BUTTON_TAGS::kBegin));
  if (buttons > 1) add_button("pic/common/ly_btn_late", LY_BUTTON_TAGS::kLate);
  // Comes after both buttons are in, so that the row is laid out over all of them.
  menu_->align_in_row(kButtonSpacing);
}

MenuItem& LYMessageBox::add_button(const char* stem, LY_BUTTON_TAGS tag) {
  return *menu_->add(picture_button(stem, method(&LYMessageBox::on_menuitem_click)),
                     {.tag = static_cast<int>(tag)});
}

// Starts the wait again each time the box comes on stage, since a rebuild brings a new menu.
// `menu_` is already set by then, because `create_with_message` loads the content before it hands
// out the box.
void LYMessageBox::on_enter() {
  log_line(":::: LYMessageBox::onEnter() ::::");
  after(kBoxGraceSeconds, &LYMessageBox::change_menu_priority);
}

// Puts the buttons at -531, one ahead of the veil's -530, which would otherwise swallow their
// touches.
void LYMessageBox::change_menu_priority() { menu_->set_touch_priority(menu_priority()); }

bool LYMessageBox::on_touch_began(const Touch&) {
  log_line("Touch in LYMessageBox.");
  return true;
}

// The item's tag is the one that `add_button` gave it, so it converts straight back to the answer.
void LYMessageBox::on_menuitem_click(MenuItem& item) {
  const auto tag = static_cast<LY_BUTTON_TAGS>(item.tag());
  if (delegate_) {
    delegate_->message_box_did_selected_button(button_type_, tag);
  } else {
    clean_box();
    if (tag == LY_BUTTON_TAGS::kBegin) begun_();
  }
}

}  // namespace heartroom
