/*
 * Builds the text box in two parts: a tray with the band, the rules and the buttons, which slides,
 * and the name and text labels, which stay put on the box itself. bring_in() and take_out() move
 * only the tray, so a caller must clear the text with show_line() while the tray is away. The mode
 * buttons only report a tap; show_mode() then sets the pictures of the two toggles.
 */
#include "story/player/SpeechBox.h"

#include "entry/layout.h"

namespace heartroom {
namespace {

constexpr char kRule[] = "pic/qingjing/storyscene/qj_fhxian.png";
constexpr float kBackButtonX = -265;
constexpr float kModeColumn = 0.92f;
constexpr float kHemOverlap = 10;

constexpr float kTravel = 500;
constexpr float kOvershoot = 35;

// Index 0 is the mode's own picture and 1 the one shown while it is on; show_mode() relies on this
// order.
Ref<MenuToggle> mode_toggle(const char* picture, Callback tapped) {
  return MenuToggle::create({MenuItem::create(picture, ""),
                             MenuItem::create("pic/qingjing/storyscene/qj_zanting.png", "")},
                            std::move(tapped));
}

}  // namespace

TextStyle SpeechBox::name_style() {
  return {.font = kUiFont,
          .size = 33,
          .colour{255, 202, 58},
          .box{230, 0.1 * window_size().height},
          .align = Align::kLeft,
          .vertical_align = VerticalAlign::kCentre};
}

TextStyle SpeechBox::text_style() {
  return {
      .font = kUiFont, .size = 34, .box{480, 0.15 * window_size().height}, .align = Align::kLeft};
}

void SpeechBox::add_back_button(Menu& menu, Callback tapped) {
  menu.add(MenuItem::create("pic/qingjing/storyscene/qj_fanhui1.png",
                            "pic/qingjing/storyscene/qj_fanhui2.png", std::move(tapped)),
           {.at = at_side({kBackButtonX, 0.043})});
}

SpeechBox::SpeechBox(const Handler<ReadingMode>& mode_tapped, Callback back_tapped) {
  tray_ = add(Node::create(), {.at = {0, -kTravel}});
  auto* band =
      tray_->add(Sprite::create("pic/qingjing/storyscene/qj_di.png"), {.at = Spot{0, 0.198}});
  // Hangs from the band's lower edge, reaching 10 up behind it, so that no gap shows between them.
  band->add(Sprite::create("pic/qingjing/storyscene/qj_hem.png"),
            {.at = {band->width() / 2, kHemOverlap}, .z = -1, .anchor = kTopCentre});
  name_plate_ =
      band->add(Sprite::create(kRule), {.at = {215 - side_margin(), 205}, .visible = false});
  tray_->add(Sprite::create(kRule), {.at = at_side({kBackButtonX, 0.0045})});
  add_buttons(mode_tapped, std::move(back_tapped));

  name_ = add(Label::create("", name_style()), {.at = at_side({-170, 0.27})});
  text_ = add(Label::create("", text_style()), {.at = at_side({-45, 0.173})});
}

void SpeechBox::add_buttons(const Handler<ReadingMode>& mode_tapped, Callback back_tapped) {
  // The inner lambda copies the handler, because the buttons keep it after this reference is gone.
  const auto picks = [&](ReadingMode mode) { return [mode_tapped, mode] { mode_tapped(mode); }; };
  Menu* menu = tray_->add(Menu::at_origin());
  auto_ =
      menu->add(mode_toggle("pic/qingjing/storyscene/qj_zidong1.png", picks(ReadingMode::kAuto)),
                {.at = window_size().at(kModeColumn, 0.27)});
  fast_ =
      menu->add(mode_toggle("pic/qingjing/storyscene/qj_kuaijin1.png", picks(ReadingMode::kFast)),
                {.at = window_size().at(kModeColumn, 0.2)});
  menu->add(MenuItem::create("pic/qingjing/storyscene/qj_huikan1.png",
                             "pic/qingjing/storyscene/qj_huikan2.png", picks(ReadingMode::kLog)),
            {.at = window_size().at(kModeColumn, 0.13)});
  add_back_button(*menu, std::move(back_tapped));
}

void SpeechBox::bring_in() {
  up_ = true;
  tray_->set_visible(true);
  // From -500 the tray rises 535 to 35 and drops back 35 to 0, a small bounce.
  tray_->run(sequence(move_by(0.3f, {0, kTravel + kOvershoot}), move_by(0.1f, {0, -kOvershoot})));
}

void SpeechBox::take_out() {
  // The moves are relative: a second one down would leave the tray at -1000, and the next
  // bring_in() would end at -500, out of sight.
  if (!up_) return;
  up_ = false;
  tray_->set_visible(false);
  tray_->run(move_by(0.3f, {0, -kTravel}));
}

void SpeechBox::show_line(const std::string& speaker, std::string text) {
  name_plate_->set_visible(!speaker.empty());
  name_->set_text(speaker);
  text_->set_text(std::move(text));
}

void SpeechBox::show_mode(ReadingMode mode) {
  // The log button is no toggle, so kLog shows both of these at 0, as kByTap does.
  fast_->set_index(mode == ReadingMode::kFast ? 1 : 0);
  auto_->set_index(mode == ReadingMode::kAuto ? 1 : 0);
}

}  // namespace heartroom
