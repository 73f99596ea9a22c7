#pragma once

#include <optional>

#include "tutorial/TutorialOverlay.h"

namespace heartroom {

/// Guides through the chapter list: the first series, its first chapter, the start button.
class YDQingJingLayer : public TutorialOverlay {
 public:
  static Ref<YDQingJingLayer> create() { return make<YDQingJingLayer>(); }
  YDQingJingLayer();

 private:
  enum class Stage { kSeriesTab, kChapterCard, kStartButton };

  void on_enter() override;
  void on_exit() override;
  Verdict judge(const Touch& touch) override;
  void creatShou(Stage stage);

  /// Empty while the introduction is shown.
  std::optional<Stage> stage_;
  bool tip_was_shown_ = false;
};

}  // namespace heartroom
