/*
 * Turns a mood number into the companion's face or a small looping icon, by way of the mood bands.
 */
#include "room/companion/mood_looks.h"

#include "dressing/DressedFigure.h"
#include "room/animated_sprite.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr int kBestMood = 100;
constexpr std::array kIconFrames{"m_xinxqing_1_%d.png", "m_xinxqing_2_%d.png",
                                 "m_xinxqing_3_%d.png", "m_xinxqing_4_%d.png",
                                 "m_xinxqing_5_%d.png"};

}  // namespace

int mood_face(int mood) {
  return mood < 0 || mood > kBestMood ? kNoFace : by_mood(kRoomFaces, mood);
}

Ref<Sprite> mood_icon(int mood) {
  load_sheet("pic/manLayer/xinqing/xinqing.plist");
  // The bands 0 to 4 are themselves the indexes, so by_mood() picks the place in kIconFrames
  // directly.
  const char* frames = kIconFrames[by_mood({0, 1, 2, 3, 4}, mood)];
  return looping_sprite(TKAppUtils::animationWithFrame(frames, 2, 1, 0.6f));
}

}  // namespace heartroom
