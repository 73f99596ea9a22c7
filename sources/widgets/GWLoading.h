#pragma once

#include "widgets/ModalLayer.h"

namespace heartroom {

/// The one loading indicator: a dark veil with a spinner, shown while a request is under way.
class GWLoading : public ModalLayer {
 public:
  static constexpr int kDepth = 1000;
  static constexpr int kTag = 9999;

  /// Shows the indicator on the running scene, in place of any that is shown.
  static void showLoading();
  /// Harmless when nothing is shown.
  static void stop();
  /// True from `showLoading` to `stop`, even when the indicator has left with its scene.
  static bool isLoading();
  /// Replaces the current indicator with a new one, for the caller to add.
  static Ref<GWLoading> shareLoading();

  GWLoading();
  ~GWLoading() override;

 private:
  void loadView();
};

}  // namespace heartroom
