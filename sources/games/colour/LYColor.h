#pragma once

#include "core/ScreenLayer.h"
#include "games/colour/ColourQuiz.h"
#include "platform/ui/ProgressBar.h"

namespace heartroom {

/// The colour-matching game: say, against the clock, whether a word names the ink it is printed
/// in. Its scene is pushed over another, and pops itself.
class LYColor : public ScreenLayer, public GWMessageBoxDelegate {
 public:
  static Ref<LYColor> create() { return make<LYColor>(); }
  LYColor();

  void message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                       GW_BUTTON_TAGS tag) override;

 private:
  /// A new best score is sent once and the scene popped once, whatever is tapped meanwhile.
  enum class State { kPlaying, kOver, kSending, kLeaving };

  void on_enter() override;
  void keyBackClicked() override;

  void add_controls();
  void add_view();
  void updateView();
  void rightCallback() { answer(true); }
  void wrongCallback() { answer(false); }
  void answer(bool match);
  void showResult();
  void gameOver();
  void notification_231_callback();
  void on_menuitem_cancel();
  void back_to_mainscene();

  ColourQuiz quiz_;
  State state_ = State::kPlaying;
  int score_ = 0;
  bool match_ = false;
  Layer* view_ = nullptr;
  Label* word_label_ = nullptr;
  Label* score_label_ = nullptr;
  ProgressBar* timer_bar_ = nullptr;
};

}  // namespace heartroom
