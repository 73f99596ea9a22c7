/*
 * Pages through a copy of the story log, starting at the oldest page. Both arrows go through
 * turn_page(), which moves the index, and creatLabel(), which rebuilds the text and sets which
 * arrows work. The back button only posts a notification; the story scene answers it by removing
 * this layer.
 */
#include "story/player/LYLabelColorLayer.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "core/notification_names.h"
#include "story/fitted_label.h"
#include "story/player/SpeechBox.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr Colour kVeil{150, 150, 150, 180};
constexpr int kTouchPriority = -129;
constexpr int kButtonPriority = -138;
constexpr int kTextDepth = 10;
constexpr int kTextTag = 489335;
// The text's box is as wide as the window, so this is what gives it margins.
constexpr float kTextScale = 0.93f;

}  // namespace

LYLabelColorLayer::LYLabelColorLayer(const std::string& unfinished_page)
    : ModalLayer(kVeil, kTouchPriority), pages_(store().getStoryLabelArr()) {
  // An empty one is left out, so a log that ends on a full page gets no blank page after it.
  if (!unfinished_page.empty()) pages_.push_back(unfinished_page);

  add(Sprite::create("pic/qingjing/storyscene/qj_log_page.png"), {.at = centre()});
  Menu* menu = add(Menu::at_origin(kButtonPriority));
  SpeechBox::add_back_button(*menu, [] { post(notification::kLineLogClosed); });
  previous_ = menu->add(picture_button("pic/haoyou/hy_zuojiantou", [this] { turn_page(-1); }),
                        {.at = window_size().at(0.5, 0.1)});
  next_ = menu->add(picture_button("pic/haoyou/hy_youjiantou", [this] { turn_page(1); }),
                    {.at = window_size().at(0.8, 0.1)});
  creatLabel();
}

void LYLabelColorLayer::turn_page(int by) {
  const int last = static_cast<int>(pages_.size()) - 1;
  // With no pages last is -1, and the outer max brings the index back to 0; creatLabel() then
  // returns before it reads a page.
  page_ = std::max(0, std::min(page_ + by, last));
  creatLabel();
}

void LYLabelColorLayer::creatLabel() {
  previous_->set_enabled(page_ > 0);
  next_->set_enabled(page_ + 1 != std::ssize(pages_));
  remove_child(kTextTag);
  if (pages_.empty()) return;

  log_line("str ==== %s", pages_[page_].c_str());
  const TextStyle style{
      .font = kUiFont, .size = 30, .box{width(), 0.8 * height()}, .align = Align::kLeft};
  add(fitted_label(pages_[page_], style),
      {.at = centre(), .z = kTextDepth, .tag = kTextTag, .scale = kTextScale});
}

}  // namespace heartroom
