/*
 * Sends the prank button and its icons across the right edge of the window in turn, and makes
 * touches into prank choices. A tap on the button moves it out, and then button_Go_Action turns
 * touches on and flies the icons in; button_By_Action does the reverse. All the flights are
 * relative moves, so each needs an equal one back, or the pictures would drift a little further
 * every time.
 */
#include "games/visit/PrankPanel.h"

#include <algorithm>
#include <utility>

#include "games/visit/prank_kinds.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -259;
constexpr float kFlightWidth = 700;
constexpr float kButtonSeconds = 0.5f;

std::optional<PrankKind> icon_under(const Touch& touch) {
  for (const PrankKind kind : kPrankKinds) {
    // The areas stay fixed in the window and do not follow the sprites in flight.
    const Rect area = prank_of(kind).icon.touch_area.moved_by({side_margin(), 0});
    if (hits_from_centre(area, touch)) return kind;
  }
  return std::nullopt;
}

}  // namespace

PrankPanel::PrankPanel(Setup setup)
    : setup_(std::move(setup)), button_menu_(add(Menu::at_origin())) {
  button_menu_->add(picture_button("pic/tricky/zg_tricky", method(&PrankPanel::zgCallBack)),
                    {.at = at_side({250, 0.1})});
  for (const PrankKind kind : kPrankKinds) add_icon(kind);
  set_touch_priority(kTouchPriority);
}

void PrankPanel::add_icon(PrankKind kind) {
  const Prank::Icon& icon = prank_of(kind).icon;
  Sprite* sprite = add(Sprite::create(icon.picture), {.at = {width() + icon.parked_x, 0}});
  sprite->add(Sprite::create("pic/tricky/r_dot_normal.png"), {.at = {130, 80}, .scale = 1.5f});
  icons_[kind] = {sprite, sprite->add(ui_label("", 23), {.at = {83, 80}})};
}

// The labels are created empty, so the icons show no numbers until this is called.
void PrankPanel::show_pranks_left(const PrankCounts& counts) {
  for (const auto& [kind, icon] : icons_) icon.count->set_text(std::to_string(counts[kind]));
}

void PrankPanel::zgCallBack() {
  // The first tap clears closed_, and more taps do nothing until the icons have flown off.
  if (!std::exchange(closed_, false)) return;
  button_menu_->run(sequence(move_by(kButtonSeconds, {kFlightWidth, 0}),
                             call(method(&PrankPanel::button_Go_Action))));
}

void PrankPanel::button_Go_Action() {
  set_touch_enabled(true);
  setup_.opened();
  fly_icons(1);
}

void PrankPanel::button_By_Action() {
  set_touch_enabled(false);
  // The button waits for the slowest icon, so that the two do not cross on the way.
  after(fly_icons(-1), [this] {
    closed_ = true;
    button_menu_->run(move_by(kButtonSeconds, {-kFlightWidth, 0}));
  });
}

float PrankPanel::fly_icons(float direction) {
  float longest = 0;
  for (const auto& [kind, icon] : icons_) {
    const Prank::Icon& flight = prank_of(kind).icon;
    // An icon parked 400 beyond the edge ends 300 inside it with direction 1; -1 negates both
    // parts of the move and takes it back.
    icon.sprite->run(
        move_by(flight.flight_seconds, Point{-kFlightWidth, flight.flight_height} * direction));
    longest = std::max(longest, flight.flight_seconds);
  }
  return longest;
}

bool PrankPanel::on_touch_began(const Touch& touch) {
  // While touches are not allowed, both results stay unset, and so the release does nothing
  // either.
  pressed_ = touch_allowed_ ? icon_under(touch) : std::nullopt;
  pressed_outside_ = touch_allowed_ && !pressed_;
  if (pressed_) icons_.at(*pressed_).sprite->set_scale(1.1f);
  return true;
}

// The choice was fixed when the finger went down; where it lifts does not matter.
void PrankPanel::on_touch_ended(const Touch&) {
  if (pressed_outside_) button_By_Action();
  if (!pressed_) return;
  icons_.at(*pressed_).sprite->set_scale(1);
  setup_.chosen(*pressed_);
}

}  // namespace heartroom
