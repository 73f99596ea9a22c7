#pragma once

#include "tutorial/TutorialOverlay.h"

namespace heartroom {

/// Guides in the shop: three times a part's tab and then its first item, and at last the save.
class YDGuangJieLayer : public TutorialOverlay {
 public:
  /// The mode is a `tutorial::ShopStep`.
  static Ref<YDGuangJieLayer> create_with_index(int mode) { return make<YDGuangJieLayer>(mode); }
  explicit YDGuangJieLayer(int mode);

 private:
  Verdict judge(const Touch& touch) override;
  void creatShou();

  int mode_;
  int m_num_click = 0;
};

}  // namespace heartroom
