/*
 * Declares the layer that joins a draggable handle to a hidden sheet of missions and quiz. Touches
 * drive the handle while the sheet is closed and claim rewards while it is open.
 */
#pragma once

#include <map>

#include "core/ScreenLayer.h"

namespace heartroom {

class DailyQuiz;
class LYLottery;

/// The daily missions and quiz, which the player pulls in by a handle at the right edge.
class LYDailyMissionLayer : public ScreenLayer {
 public:
  static Ref<LYDailyMissionLayer> create() { return make<LYDailyMissionLayer>(); }
  LYDailyMissionLayer();

  bool is_open() const { return open_; }

  bool on_touch_began(const Touch& touch) override;
  void on_touch_moved(const Touch& touch) override;
  void on_touch_ended(const Touch& touch) override;
  // A cancelled touch ends the drag too, so the handle cannot be left halfway.
  void on_touch_cancelled(const Touch& touch) override { on_touch_ended(touch); }

 private:
  void on_enter() override;
  void build_sheet();

  void resetHandler();
  void changeHanderState(bool held) { hint_->set_visible(held); }
  // Ends the drag, moves the handle to `x`, then hides the hint and calls `arrived`.
  void slide_handle(float x, const Callback& arrived = {});
  void resetTouchPriority();
  void listen();

  void showMission();
  void add_mission_row(int mission, Point bar);
  void resetMissonLayer();
  void onButtonClose() { resetMissonLayer(); }

  void claim_reward_at(Point point);
  void takeQuestionReward();
  void takeMissionReward(int mission);
  void notification_707_callback(const Notice& claimed);

  // The nodes are children in the layer's tree, which owns them; these pointers only refer to
  // them.
  Node* handle_ = nullptr;
  Node* hint_ = nullptr;
  Node* sheet_ = nullptr;
  Node* missions_ = nullptr;
  DailyQuiz* quiz_ = nullptr;
  /// By mission id.
  std::map<int, LYLottery*> mission_draws_;
  bool dragging_ = false;
  // Set as soon as the pull is long enough, before the sheet has begun to move.
  bool open_ = false;
};

}  // namespace heartroom
