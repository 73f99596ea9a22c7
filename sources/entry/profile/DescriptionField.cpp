/*
 * Edits the personal description and keeps its plate in view during typing. Attachaction shows the
 * white cover, raises this node above its siblings and slides the plate up; Detachaction trims the
 * text and reverses those three changes. write_to then copies the text into the form.
 */
#include "entry/profile/DescriptionField.h"

#include "entry/profile/profile_parts.h"

namespace heartroom {
namespace {

constexpr Point kHeading{80, 230};
constexpr Point kDescriptionPlate{kProfileRowX, 116};
/// At its full size the plate would cover the heading and the board's frame.
constexpr float kPlateScale = 0.88f;
constexpr Rect kDescriptionBox{40, 35, 430, 160};
constexpr std::size_t kMostDescriptionBytes = 100;
constexpr int kRaisedDepth = 10;

}  // namespace

DescriptionField::DescriptionField(const Profile& stored, Size board) {
  // Taking on the board's size matters later too: Attachaction halves the width to centre the
  // raised plate.
  set_size(board);
  add(ui_label("個人介紹", 30), {.at = kHeading});
  cover_ = add(Layer::create(kWhite), {.at = board.at(0.5, 0.7) - centre(), .visible = false});
  plate_ = add(Sprite::create("pic/ui_component/liveup/ui_plat_2.png"),
               {.at = kDescriptionPlate, .scale = kPlateScale});
  field_ = plate_->add(LYJYTextField::textFieldWithPlaceHolder("字數在100字以內", kUiFont, 31,
                                                               kDescriptionBox.size()),
                       {.at = kDescriptionBox.origin(), .anchor = kBottomLeft});
  field_->set_touch_priority(kProfileControlsPriority);
  field_->set_placeholder_colour(kPlaceholderGrey);
  field_->setLength(kMostDescriptionBytes);
  field_->setText(stored.personal_desc);
  field_->setDelegate1(this);
}

void DescriptionField::Attachaction() {
  cover_->set_visible(true);
  set_z(kRaisedDepth);
  slide_plate_to({width() / 2, window_size().height * 0.6});
}

void DescriptionField::Detachaction() {
  // The trim comes before the running check, so the text is cut to the limit even when the
  // keyboard closes because the form does. What follows is display work that a closing form does
  // not need.
  field_->setText(std::string(cut_to_bytes(field_->getText(), kMostDescriptionBytes)));
  if (!is_running()) return;
  cover_->set_visible(false);
  set_z(0);
  slide_plate_to(kDescriptionPlate);
}

void DescriptionField::slide_plate_to(Point place) {
  // If the keyboard opens and closes within 0.18 seconds, the earlier slide is still under way and
  // would pull the plate towards the other place.
  plate_->stop_actions();
  plate_->run(move_to(0.18f, place));
}

void DescriptionField::write_to(ProfileForm& form) const {
  if (!field_->getText().empty()) form.personal_desc = field_->getText();
}

}  // namespace heartroom
