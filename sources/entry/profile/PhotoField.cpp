/*
 * Shows a photo obtained through the host program. A button asks the host for one, and the field
 * then looks every frame for the host's status flag. Once it is raised, the picture is loaded, cut
 * to its middle square and scaled into the frame.
 */
#include "entry/profile/PhotoField.h"

#include <algorithm>

#include "core/LYJNIManager.h"
#include "entry/captioned_button.h"
#include "entry/profile/profile_parts.h"

namespace heartroom {
namespace {

constexpr Point kFrame{102, 855};
constexpr Point kZoomButton{138, 818};
constexpr Point kCameraButton{274, 883};
constexpr Point kGalleryButton{274, 826};
constexpr float kStandInScale = 0.76f;
constexpr float kPhotoSide = 88;

// The shorter side sets the square: a 400 by 300 picture keeps its middle 300 by 300, losing 50
// from the left and 50 from the right.
Frame middle_square(const Frame& photo) {
  const float side = std::min(photo.size().width, photo.size().height);
  return photo.part(Rect::around(photo.size().centre(), {side, side}));
}

}  // namespace

PhotoField::PhotoField() {
  Sprite* frame = add(Sprite::create("pic/information/head_bg.png"), {.at = kFrame});
  photo_ = frame->add(Sprite::create("pic/login/l_quick_login.png"),
                      {.at = frame->size().centre(), .scale = kStandInScale});

  constexpr char kButton[] = "pic/information/head";
  Menu* menu = add(Menu::at_origin(kProfileControlsPriority));
  menu->add(picture_button("pic/information/scale"), {.at = kZoomButton});
  menu->add(captioned_button(kButton, "拍照上傳", 30, method(&PhotoField::takePhoto)),
            {.at = kCameraButton});
  menu->add(captioned_button(kButton, "手機上傳", 30, method(&PhotoField::choosePhoto)),
            {.at = kGalleryButton});
}

void PhotoField::takePhoto() {
  log_line("take photoes.");
  ask_host(LYJNIManager::kCamera);
}

void PhotoField::choosePhoto() {
  log_line("choose photoes.");
  ask_host(LYJNIManager::kGallery);
}

void PhotoField::ask_host(int mode) {
  LYJNIManager::Java_takePhoto(mode);
  every_frame(&PhotoField::look_for_photo);
}

void PhotoField::look_for_photo() {
  if (!LYJNIManager::getpathStatus()) return;
  // One answer ends the polling, and lowering the flag keeps the next request from taking this
  // answer for its own.
  cancel(&PhotoField::look_for_photo);
  LYJNIManager::setpathStatus(false);
  const std::string path = LYJNIManager::getPhotoPath();
  log_line("path: %s", path.c_str());
  // If the picture cannot be loaded, the one already shown stays.
  if (const Frame photo = picture(path)) show(photo);
}

void PhotoField::show(const Frame& photo) {
  // The cut frame has to be set before the width is read, as the scale is worked out from it: a
  // side of 300 gives 88 / 300, about 0.29.
  photo_->set_frame(middle_square(photo));
  photo_->set_scale(kPhotoSide / photo_->width());
}

}  // namespace heartroom
