#pragma once

#include "games/base/LYGameBaseScene.h"
#include "games/bath/LYPaopao.h"
#include "platform/scene/Rain.h"

namespace heartroom {

/// The bath game: drag the brush over twenty bubbles until all have burst. It cannot be lost.
class LYPaopaoLayer : public LYGameBaseScene {
 public:
  LYPaopaoLayer();

  bool on_touch_began(const Touch& touch) override;
  void on_touch_moved(const Touch& touch) override;
  void on_touch_ended(const Touch&) override { is_moving_ = false; }
  void on_touch_cancelled(const Touch&) override { is_moving_ = false; }

 private:
  void init_paopao();
  /// Picks the brush up, if the point lies on it.
  void start_batch(Point point);
  void brushing();
  void update();

  std::vector<LYPaopao*> bubbles_;
  Sprite* brush_ = nullptr;
  /// The part of the brush that scrubs.
  Sprite* handle_ = nullptr;
  Rain* rain_ = nullptr;
  bool is_moving_ = false;
};

}  // namespace heartroom
