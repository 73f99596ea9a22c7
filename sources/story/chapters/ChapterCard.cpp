/*
 * Draws a chapter's picture with its passed mark and holds a menu for buttons that the caller
 * supplies.
 */
#include "story/chapters/ChapterCard.h"

#include "widgets/box_parts.h"

namespace heartroom {

ChapterCard::ChapterCard(const LYStoryItem& series, int chapter) : menu_(add(Menu::at_origin())) {
  // Gives the card its size, on which the mark's place and the button column depend.
  set_picture(format("pic/qingjing/qingjinglayer/qj_kuang_bg%d.png", chapter));
  const char* mark = series.is_section_passed(chapter) ? "pic/qingjing/qingjinglayer/qj_unCross.png"
                                                       : "pic/qingjing/qingjinglayer/qj_Cross.png";
  add(Sprite::create(mark), {.at = size().at(0.6, 0.45)});
}

MenuItem* ChapterCard::add_button(const std::string& stem, float y, Callback tapped) {
  return menu_->add(picture_button(stem, std::move(tapped)), {.at = {width() * 0.85, y}});
}

}  // namespace heartroom
