/*
 * Builds a modal popup around a ready-made message board with a single button, whose tap removes
 * the whole popup from its parent.
 */
#include "dressing/shop/LYGuangJieTiShi.h"

#include "widgets/LYMessageBox.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -129;

}  // namespace

LYGuangJieTiShi::LYGuangJieTiShi(const std::string& text) : ModalLayer(kClear, kTouchPriority) {
  Sprite* board =
      add(LYMessageBox::make_board(text, LY_AVATAR_TYPE::kWaving, true), {.at = centre()});
  const auto button =
      picture_button("pic/common/ly_btn_begin", method(&LYGuangJieTiShi::on_close_click));
  add_done_sparkle(*button);
  // The place is a fraction of the board's own size.
  board->add(Menu::at_origin(menu_priority()))->add(button, {.at = board->size().at(0.43, 0.17)});
}

}  // namespace heartroom
