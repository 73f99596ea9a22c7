#include "entry/login/LYCreatName.h"

#include "entry/layout.h"

namespace heartroom {
namespace {

constexpr Spot kCard{0, 0.35};
/// The field lies in the middle of its frame, where its line of type fits.
constexpr Spot kFieldFrame{-115, 0.485};

}  // namespace

LYCreatName::LYCreatName() {
  add(Sprite::create("pic/start/st_namekuang.png"), {.at = kCard, .z = 1});
  add(Sprite::create("pic/start/st_dikuang.png"), {.at = kFieldFrame, .z = 2});
  field_ = add(LYCursorTextField::textFieldWithPlaceHolder("請輸入名字", kUiFont, 22),
               {.at = kFieldFrame, .z = 3, .scale = 2});
  field_->set_colour(kBlack);
  field_->set_placeholder_colour(kPlaceholderGrey);
}

}  // namespace heartroom
