/*
 * Puts a value label, an arrow button and a hidden list of choices on a stretched frame. The arrow
 * opens the list, and the list hands the chosen text and number back through `setContent`. The
 * frame owns all three as children.
 */
#include "widgets/LYDropDownList.h"

#include <algorithm>

#include "widgets/LYSelectedBoxLayer.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kArrowPriority = -260;
constexpr int kArrowTag = 1;
constexpr int kListTag = 2;
constexpr float kArrowWidth = 47;
constexpr float kNameTagRoom = 96;
// The half row tells the player that the list goes on.
constexpr float kMostVisibleRows = 3.5f;

}  // namespace

Ref<LYDropDownList> LYDropDownList::createMyList(const std::string& frame_picture,
                                                 std::vector<std::string> choices, bool narrow) {
  // The frame picture is checked here because a constructor cannot return null.
  if (!picture(frame_picture)) return nullptr;
  return make<LYDropDownList>(frame_picture, std::move(choices), narrow);
}

LYDropDownList::LYDropDownList(const std::string& frame_picture, std::vector<std::string> choices,
                               bool narrow)
    : NineSlice(frame_picture) {
  log_line("width:%f,height:%f", width(), height());
  // The count is read before the choices are moved into the list.
  log_line("data_count:%d", static_cast<int>(choices.size()));
  auto* list = add(make_list(std::move(choices), narrow), {.z = 1, .tag = kListTag});
  add(Menu::at_origin(kArrowPriority))
      ->add(picture_button("pic/information/DropDown", list->method(&LYSelectedBoxLayer::open)),
            {.at = {width() - kArrowWidth, 0}, .tag = kArrowTag, .anchor = kBottomLeft});
  content_ = add(ui_label("0", 30, kYellow), {.at = size().centre()});
}

// Sizes the list to its rows, up to the limit: 2 choices give 2 rows, 10 give 3.5. A narrow list
// on a frame 300 wide has rows of 300 - 96 - 47 = 157. Its own height is then taken off y, so that
// it hangs below the frame.
Ref<LYSelectedBoxLayer> LYDropDownList::make_list(std::vector<std::string> choices, bool narrow) {
  const Size row{narrow ? width() - kNameTagRoom - kArrowWidth : width(),
                 1.5f * picture("pic/information/data_head.png").size().height};
  const float rows = std::min(static_cast<float>(choices.size()), kMostVisibleRows);
  auto list = LYSelectedBoxLayer::create({row.width, row.height * rows}, row, std::move(choices),
                                         method(&LYDropDownList::setContent));
  list->set_position({narrow ? kNameTagRoom : 0, -list->height()});
  return list;
}

// Neither value is checked against the list, so a caller who sets them directly must keep text and
// number in step.
void LYDropDownList::setContent(const std::string& text, int choice_number) {
  content_->set_text(text);
  choice_number_ = choice_number;
}

}  // namespace heartroom
