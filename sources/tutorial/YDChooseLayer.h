#pragma once

#include "tutorial/TutorialOverlay.h"

namespace heartroom {

/// Guides on the hub: to a first companion, into his room, and much later to the friends button.
class YDChooseLayer : public TutorialOverlay {
 public:
  enum Type { kChooseCompanion = 1, kEnterRoom, kFriends };

  static Ref<YDChooseLayer> create_with_type(int type) { return make<YDChooseLayer>(type); }
  explicit YDChooseLayer(int type);

 private:
  Verdict judge(const Touch& touch) override;
  Verdict lead_into_room(int companion, const Touch& touch);
  void offer_starters(const Touch& touch);
  void creatShou();

  int type_;
  bool armed_ = false;
};

}  // namespace heartroom
