#pragma once

#include <vector>

#include "core/net/reply_notices.h"
#include "story/player/chapter_ending.h"

namespace heartroom {

/// The animated card that closes a chapter, well or badly. A touch then leads back to the room.
class LYStoryResult : public Layer {
 public:
  /// `unlocked_pictures` are the chapters whose picture the player had before this play.
  static Ref<LYStoryResult> create(EndingKind kind, const StoryEnding& reply,
                                   const std::vector<int>& unlocked_pictures, int exp);

  LYStoryResult(EndingKind kind, bool repeated_picture, int exp);

  bool on_touch_began(const Touch& touch) override;

 private:
  void on_enter() override;
  void on_exit() override { purge_unused_pictures(); }

  Sprite* add_picture(const char* path, Point from_centre, int z);
  void play_good_end(bool repeated_picture, int exp);
  void show_prizes(int exp);
  void play_bad_end();
  void break_heart();

  bool level_up_shown_ = false;
};

}  // namespace heartroom
