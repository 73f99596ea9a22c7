#pragma once

#include <vector>

#include "core/model/LYPaihangItem.h"
#include "social/SocialPopup.h"

namespace heartroom {

class Pager;
class ph_OneLine;

/// The ranking popup: the hundred best players by intellect or by charm.
///
/// The screen under it shows the failed requests.
class LYPaiHangLayer : public SocialPopup {
 public:
  static Ref<LYPaiHangLayer> create() { return make<LYPaiHangLayer>(); }
  LYPaiHangLayer();

  bool on_touch_began(const Touch& touch) override;

 private:
  void on_enter() override;
  void add_buttons(Node& board);
  void add_help_button();
  void setupList(Node& board);

  void zhiliCallback() { choose_tab(RankingKind::kIntellect); }
  void meiliCallback() { choose_tab(RankingKind::kCharm); }
  /// Lights the tab and asks for its list.
  void choose_tab(RankingKind kind);
  void notification_230_callback();
  void updateList();
  void showSelfInfo();

  void gameCallback();
  void buttonDown();
  void buttonUp();

  RankingKind tab_ = RankingKind::kIntellect;
  Records<LYPaihangItem> records_;
  std::vector<ph_OneLine*> rows_;
  Pager* pager_ = nullptr;
  MenuItem* intellect_tab_ = nullptr;
  MenuItem* charm_tab_ = nullptr;
  Node* game_button_ = nullptr;
  Node* help_button_ = nullptr;
  Label* own_info_ = nullptr;
};

}  // namespace heartroom
