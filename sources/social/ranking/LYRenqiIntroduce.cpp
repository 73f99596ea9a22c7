/*
 * Puts a fixed text on a framed picture; the label is the frame's child, so its size of 40 shrinks
 * with the frame to 28.
 */
#include "social/ranking/LYRenqiIntroduce.h"

#include "entry/layout.h"

namespace heartroom {

LYRenqiIntroduce::LYRenqiIntroduce() {
  constexpr char kText[] =
      "以收到紙條計分:\n免費紙條:0分 \n普通紙條:2分 \n高級紙條:99分 \n每日零點更新排行榜.";
  add(Sprite::create("pic/manLayer/m_kuang.png"), {.at = Spot{150, 0.56}, .scale = 0.7f})
      ->add(Label::create(kText, {.font = kUiFont, .size = 40, .align = Align::kLeft}),
            {.at = {20, 80}, .anchor = kBottomLeft});
}

}  // namespace heartroom
