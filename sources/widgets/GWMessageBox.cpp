/*
 * Builds a modal box whose buttons follow from the range its type code falls in, and reports the
 * chosen one by its tag. The box starts small, grows when it enters the scene, and gives its menus
 * their touch priority after a delay. A click goes either to the delegate or, if there is none, to
 * the answered callback while the box closes. Once closing has begun, further clicks and closing
 * requests are ignored.
 */
#include "widgets/GWMessageBox.h"

#include <array>

#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -528;
constexpr float kShrunkScale = 0.2f;
constexpr float kOvershootScale = 1.2f;

constexpr const char* kDone = "pic/common/gw_btn_done";
constexpr const char* kCancel = "pic/common/gw_btn_cancel";
constexpr const char* kAgree = "pic/common/gw_btn_agree";
constexpr const char* kAccept = "pic/common/gw_btn_accept";
constexpr const char* kRefuse = "pic/common/gw_btn_refuse";
constexpr const char* kReturn = "pic/common/gw_btn_return";
constexpr const char* kDelete = "pic/common/gw_btn_delete";

/// The buttons that a range of codes shows, in the order of their tags.
struct Family {
  int first_code = 0;
  int last_code = 0;
  std::array<const char*, 3> buttons{};
  float spacing = 80;
};

// Both ends of a range belong to it. A null entry keeps its place, so that the buttons after it
// keep their tags.
constexpr Family kFamilies[] = {
    {1001, 1003, {kDone}},
    {2001, 2005, {kDone, nullptr, kCancel}},
    {2101, 2104, {kAgree, nullptr, kDelete}},
    {2201, 2203, {kAccept, nullptr, kDelete}},
    {3101, 3103, {kAgree, kRefuse, kDelete}, 50},
    {3201, 3203, {kAccept, kReturn, kDelete}, 50},
};

Family family_of(GW_BUTTON_TYPE type) {
  const int code = static_cast<int>(type);
  for (const Family& family : kFamilies) {
    if (code >= family.first_code && code <= family.last_code) return family;
  }
  // A code in no range, such as 2105, gets three null buttons and thus an empty menu.
  return {};
}

}  // namespace

GWMessageBox* GWMessageBox::show(const std::string& text, const MessageBoxOptions& options) {
  const auto box = create_with_message(text, options.delegate, GW_AVATAR_TYPE::kNone, options.type,
                                       options.close);
  // Set before the box joins the scene, so it is in place before a click can arrive.
  box->answered_ = options.answered;
  return running_scene()->add(box, {.z = options.z});
}

GWMessageBox* GWMessageBox::ask(const std::string& text, Callback confirmed, int z) {
  const auto answered = [confirmed = std::move(confirmed)](GW_BUTTON_TAGS tag) {
    // The other tags end here, so the caller does not hear of a refusal.
    if (tag == GW_BUTTON_TAGS::kYes) confirmed();
  };
  return show(text, {.type = GW_BUTTON_TYPE::kQuestion, .answered = answered, .z = z});
}

Ref<GWMessageBox> GWMessageBox::create_with_message(const std::string& text,
                                                    GWMessageBoxDelegate* delegate,
                                                    GW_AVATAR_TYPE avatar, GW_BUTTON_TYPE type,
                                                    bool close) {
  return make<GWMessageBox>(text, delegate, avatar, type, close);
}

GWMessageBox::GWMessageBox(const std::string& text, GWMessageBoxDelegate* delegate,
                           GW_AVATAR_TYPE avatar, GW_BUTTON_TYPE type, bool close)
    : ModalLayer(kClear, kTouchPriority),
      delegate_(delegate),
      avatar_type_(avatar),
      button_type_(type) {
  set_placed_by_anchor(true);
  set_position(centre());
  // The opening animation starts from this scale: 0.2 grows to 1.2 and settles at 1.
  set_scale(kShrunkScale);
  load_content(text, close);
}

void GWMessageBox::load_content(const std::string& text, bool close) {
  Sprite& board = *add(Sprite::create(kMessageBoxPicture), {.at = centre()});
  if (avatar_type_ != GW_AVATAR_TYPE::kNone) {
    board.add(mascot_portrait(static_cast<int>(avatar_type_)), {.at = {500, 100}});
  }
  const TextStyle style{.font = kUiFont,
                        .size = 34,
                        .colour = kYellow,
                        .box = {board.width() - 60, board.height() * 0.44},
                        .vertical_align = VerticalAlign::kCentre};
  label_ = board.add(Label::create(text, style), {.at = board.size().at(0.5, 0.6)});
  if (close) add_close_button(board);
  add_family_buttons(board);
}

void GWMessageBox::add_close_button(Node& board) {
  close_menu_ = board.add(Menu::create(), {.at = {board.width() - 14, board.height() - 14}});
  close_menu_->add(close_button(method(&GWMessageBox::on_menuitem_click)),
                   {.tag = static_cast<int>(GW_BUTTON_TAGS::kClose)});
}

void GWMessageBox::add_family_buttons(Node& board) {
  const Family family = family_of(button_type_);
  menu_ = board.add(Menu::create(), {.at = board.size().at(0.5, 0.2)});
  int tag = static_cast<int>(GW_BUTTON_TAGS::kYes);
  for (const char* stem : family.buttons) {
    if (stem) {
      menu_->add(picture_button(stem, method(&GWMessageBox::on_menuitem_click)), {.tag = tag});
    }
    // Counted for null entries too: in a family of done, null and cancel, done gets the tag kYes
    // and cancel the one two above it.
    ++tag;
  }
  // Compares pointers, not texts, which works because the table holds this same constant. The
  // first button carries the tag kYes, so getItem_yes finds it.
  if (family.buttons.front() == kDone) add_done_sparkle(*getItem_yes());
  menu_->align_in_row(family.spacing);
}

MenuItem* GWMessageBox::item(GW_BUTTON_TAGS tag) const {
  return menu_->child<MenuItem>(static_cast<int>(tag));
}

void GWMessageBox::on_enter() {
  // Entering a scene while closing must not start the opening animation against the closing one.
  if (closing_) return;
  run(ease_exponential_out(sequence(scale_to(0.3f, kOvershootScale), scale_to(0.1f, 1))));
  // Until this delay is over the menus keep the touch priority they were created with.
  after(kBoxGraceSeconds, &GWMessageBox::change_menu_priority);
}

void GWMessageBox::change_menu_priority() {
  menu_->set_touch_priority(menu_priority());
  // Null when the box was built without a close button.
  if (close_menu_) close_menu_->set_touch_priority(menu_priority());
}

void GWMessageBox::on_menuitem_click(MenuItem& item) {
  if (closing_) return;
  const auto tag = static_cast<GW_BUTTON_TAGS>(item.tag());
  if (delegate_) {
    // The box does not close itself on this path, and answered_ is not called; closing is left to
    // the delegate.
    delegate_->message_box_did_selected_button(this, button_type_, tag);
  } else {
    // Comes before the callback because it sets closing_, which keeps a second click from
    // answering again.
    animation_out();
    answered_(tag);
  }
}

void GWMessageBox::animation_out() {
  if (closing_) return;
  closing_ = true;
  // Ends an opening animation that may still be running, as it would also change the scale.
  stop_actions();
  const Action shrink = sequence(scale_to(0.06f, kOvershootScale), scale_to(0.2f, kShrunkScale));
  // The box stays in its parent until the shrinking is over, 0.06 + 0.2 = 0.26 seconds, and only
  // then does on_out remove it.
  run(sequence(ease_exponential_in(shrink), call(method(&GWMessageBox::on_out))));
}

void GWMessageBox::on_out() { clean_box(); }

void GWMessageBox::clean_box() {
  log_line("GWMessageBox::clean_box.");
  // The parent may hold the last reference, so no member may be used after this.
  remove_from_parent();
}

}  // namespace heartroom
