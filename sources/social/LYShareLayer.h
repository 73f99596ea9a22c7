#pragma once

#include <vector>

#include "social/SocialPopup.h"

namespace heartroom {

/// The share dialog. At most one of its three targets can be marked; nothing is ever sent.
/// It is placed by its centre.
class LYShareLayer : public SocialPopup {
 public:
  static Ref<LYShareLayer> create() { return make<LYShareLayer>(); }
  LYShareLayer();

 private:
  void init_contant();
  void add_targets(Node& box);
  void onSelect(MenuItem& tapped);
  void on_menuitem_share() { close(); }

  std::vector<MenuToggle*> targets_;
};

}  // namespace heartroom
