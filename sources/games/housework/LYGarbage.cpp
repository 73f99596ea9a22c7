/*
 * Gives a falling thing its looks by type: a still picture for something to tidy away, an
 * endlessly burning fuse for the bomb.
 */
#include "games/housework/LYGarbage.h"

#include <array>

#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr std::array kThings{"pic/housework/zjw_big_1.png", "pic/housework/zjw_big_2.png",
                             "pic/housework/zjw_big_3.png"};
constexpr char kBombAnimation[] = "bomb";

// The frames are loaded for the first bomb and kept under a name, so later bombs share them.
const Animation& burning_fuse() {
  if (!kept_animation(kBombAnimation)) {
    keep_animation(kBombAnimation, TKAppUtils::animationWithPics(
                                       "pic/housework/xjjAnimate/boom0%d.png", 2, 1, 0.3f));
  }
  return *kept_animation(kBombAnimation);
}

}  // namespace

LYGarbage::LYGarbage(int type) : is_bomb_(type == kTypes - 1) {
  if (is_bomb_) {
    set_frame(burning_fuse().frames.front());
    run(forever(animate(burning_fuse())));
  } else {
    // Types 0 to 8 share three pictures, three types to each; type 7, for example, gets the
    // second.
    set_picture(kThings[type % kThings.size()]);
  }
}

}  // namespace heartroom
