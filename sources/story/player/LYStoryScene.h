#pragma once

#include <optional>
#include <vector>

#include "core/ScreenLayer.h"
#include "story/player/LineRecorder.h"
#include "story/player/SpeechBox.h"
#include "story/player/chapter_ending.h"
#include "story/script/LYDialogs.h"

namespace heartroom {

class StoryStage;

/// The story player: plays one chapter of the current companion line by line, to one of its ends.
///
/// A line is staged, then typed out; a tap or the reading mode then advances to its choices, to
/// the next line or to the ending.
class LYStoryScene : public ScreenLayer {
 public:
  static Ref<LYStoryScene> create_with_story_id(int story_id, int chapter, bool buy_next) {
    return make<LYStoryScene>(Reading{story_id, chapter, buy_next, {}});
  }

  explicit LYStoryScene(Reading reading);

  bool on_touch_began(const Touch& touch) override;

 private:
  void on_enter() override;
  void on_exit() override;
  void keyBackClicked() override;

  void prepare_rewards();

  // Staging.
  void go_to_line(int position);
  void dialogueControl();
  void change_place();
  void draw_figure();
  void bring_box_in();

  // Typing.
  void start_typing_in(float seconds);
  void type_next_character();
  void end_tap_pause() { pausing_ = false; }
  bool takes_taps() const;

  // Going on.
  /// Advances from the current line.
  void getIndex();
  void show_choices();
  void end_chapter(int end_code);
  void show_result(const Notice& reply);

  // The modes.
  void toggle_mode(ReadingMode mode);
  void set_mode(ReadingMode mode);
  void close_line_log();

  Reading reading_;
  std::vector<int> unlocked_pictures_;
  Ref<LYDialogs> lines_ = LYDialogs::create();
  LineRecorder recorder_;
  StoryStage* stage_;
  SpeechBox* box_;

  Ref<LYDialogItem> line_ = LYDialogItem::create();
  int length_ = 0;
  int typed_ = 0;
  ReadingMode mode_ = ReadingMode::kByTap;
  bool staging_ = true;
  /// A tap has just completed the line; a double tap must not skip it as well.
  bool pausing_ = false;
  /// Once this is set, the player is locked.
  std::optional<EndingKind> ending_;
};

}  // namespace heartroom
