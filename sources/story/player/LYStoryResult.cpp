/*
 * Plays the closing animation of a chapter as a chain of timed steps, then waits for a touch. The
 * constructor starts the good or the bad sequence; on_enter() puts off listening for touches until
 * both would be over. A touch first shows a level-up if one is due and otherwise fades to the
 * room.
 */
#include "story/player/LYStoryResult.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "room/animated_sprite.h"
#include "room/level/LYLevelUp.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -4;
// Both animations are over by then.
constexpr float kTouchDelay = 2.0f;

// In the good ending each step starts as the one before ends: the backdrop swells for 0.4 + 0.1 =
// 0.5 seconds, the heart from 0.5 to 1.0, and the exp number from 1.0 for 0.3 + 0.3 seconds, up to
// 1.6.
constexpr float kHeartTime = 0.5f;
constexpr float kClimaxTime = 1.0f;
constexpr float kRepeatNoteTime = 1.6f;

constexpr int kWholeHeartTag = 100;
constexpr float kSeedScale = 0.1f;
constexpr Point kWordOffset{0, 110};
constexpr Point kExpOffset{0, -130};

struct Cloud {
  const char* picture;
  Point offset;
  float sway;
};

constexpr Cloud kClouds[] = {
    {"pic/qingjing/story_result/qj_res_cloud2.png", {-125, 60}, 50},
    {"pic/qingjing/story_result/qj_res_cloud3.png", {75, 60}, 50},
    {"pic/qingjing/story_result/qj_res_cloud1.png", {-60, 50}, 120},
};

Action swell() { return sequence(scale_to(0.4f, 1.2f), scale_to(0.1f, 1)); }

}  // namespace

Ref<LYStoryResult> LYStoryResult::create(EndingKind kind, const StoryEnding& reply,
                                         const std::vector<int>& unlocked_pictures, int exp) {
  // Only the good ending uses this, to add its note about a picture the player already had.
  const bool repeated = std::ranges::count(unlocked_pictures, to_int(reply.cg_key)) > 0;
  return make<LYStoryResult>(kind, repeated, exp);
}

LYStoryResult::LYStoryResult(EndingKind kind, bool repeated_picture, int exp) {
  Sprite* backdrop = add_picture("pic/qingjing/story_result/qj_res_bg.png", {}, 0);
  backdrop->run(swell());
  if (kind == EndingKind::kGood) {
    // Only here does the backdrop grow from a tenth; in the bad ending it swells from full size to
    // 1.2 and settles back.
    backdrop->set_scale(kSeedScale);
    play_good_end(repeated_picture, exp);
  } else {
    play_bad_end();
  }
}

void LYStoryResult::on_enter() {
  after(kTouchDelay, [this] { listen_for_touches(kTouchPriority, Touches::kSwallow); });
}

Sprite* LYStoryResult::add_picture(const char* path, Point from_centre, int z) {
  return add(Sprite::create(path), {.at = centre() + from_centre, .z = z});
}

void LYStoryResult::play_good_end(bool repeated_picture, int exp) {
  after(kHeartTime, [this] {
    Sprite* heart = add_picture("pic/qingjing/story_result/qj_res_heart1.png", {}, 1);
    heart->set_scale(kSeedScale);
    heart->run(swell());
  });
  after(kClimaxTime, [this, exp] { show_prizes(exp); });
  if (!repeated_picture) return;
  after(kRepeatNoteTime, [this] {
    add_picture("pic/qingjing/story_result/qj_res_word3.png", {0, -80}, 4);
  });
}

void LYStoryResult::show_prizes(int exp) {
  const Placement light{.at = centre() + Point{0, -20}, .z = 2};
  add(turning_sprite("pic/score/levelup/rw_backlight_1.png", 9), light);
  add(turning_sprite("pic/score/levelup/rw_backlight_2.png", 3), light);
  add_picture("pic/qingjing/story_result/qj_res_word.png", kWordOffset, 2);
  add_picture("pic/score/df_plate_exp.png", kExpOffset, 2);
  add_picture("pic/qingjing/qingjinglayer/qj_cg.png", {-3, -20}, 3);
  add_picture("pic/qingjing/story_result/qj_res_cg_kuang.png", {}, 4);
  // Depth 3 keeps the number above its plate, which lies at 2.
  add(ui_label(std::to_string(exp), 20), {.at = centre() + kExpOffset, .z = 3})
      ->run(sequence(scale_to(0.3f, 2), scale_to(0.3f, 1)));
}

void LYStoryResult::play_bad_end() {
  after(kHeartTime, [this] {
    add_picture("pic/qingjing/story_result/qj_res_word2.png", kWordOffset, 4);
    // The tag lets break_heart() find and remove the whole heart half a second later.
    add_picture("pic/qingjing/story_result/qj_res_heart2.png", {0, -30}, 1)
        ->set_tag(kWholeHeartTag);
  });
  after(kClimaxTime, &LYStoryResult::break_heart);
}

void LYStoryResult::break_heart() {
  remove_child(kWholeHeartTag);
  // 340 degrees is the same as -20, so the halves lean by equal angles to opposite sides.
  add_picture("pic/qingjing/story_result/qj_res_heart2_left.png", {-70, -60}, 1)->set_rotation(340);
  add_picture("pic/qingjing/story_result/qj_res_heart2_right.png", {70, -60}, 1)->set_rotation(20);

  const Animation rain =
      TKAppUtils::animationWithPics("pic/qingjing/story_result/qj_res_rain%d.png", 5, 1, 0.2f);
  for (const int x : {-60, 60}) {
    add(looping_sprite(rain), {.at = centre() + Point{x, -50}, .z = 2});
  }
  for (const auto& [picture, offset, sway] : kClouds) {
    // The two moves cancel out, so a cloud is back at its offset every 0.6 seconds and doesn't
    // drift.
    add_picture(picture, offset, 3)
        ->run(forever(sequence(move_by(0.3f, {sway, 0}), move_by(0.3f, {-sway, 0}))));
  }
}

bool LYStoryResult::on_touch_began(const Touch&) {
  // The flag and clean_level_up() let the level-up appear once; the next touch that gets here
  // leaves for the room.
  if (!level_up_shown_ && player().is_level_up()) {
    level_up_shown_ = true;
    player().clean_level_up();
    add(LYLevelUp::for_level(player().getLevel()), {.z = LYLevelUp::kDepth});
  } else {
    // Further touches during the half-second fade would each start another change of scene.
    set_touch_enabled(false);
    director().replace(screens().room_scene(), Transition::fade(0.5f));
  }
  return true;
}

}  // namespace heartroom
