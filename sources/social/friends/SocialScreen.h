#pragma once

#include "entry/LYBaseScene.h"

namespace heartroom {

inline constexpr auto kSocialCrossFade = Transition::cross_fade(0.5f);

/// The frame that the neighbours, friends and messages screens share: the tabs between them, the
/// ways back to the hub, the unread badge and the ticker.
class SocialScreen : public LYBaseScene {
 protected:
  enum class Tab { kNeighbours, kFriends, kMessages };

  /// For what lies on the frame.
  static constexpr int kContentDepth = 7;

  explicit SocialScreen(Tab tab);

  /// An override must call this.
  void on_enter() override;

 private:
  void init_UI_view();
  void add_tab_buttons(Menu& menu);
  void add_unread_badge();
  void addNoticeLayer();

  void msrCallBack();
  void hyCallBack();
  void xxCallBack();
  void on_menuitem_back() override;
  void keyBackClicked() override { on_menuitem_back(); }

  Tab tab_;
};

}  // namespace heartroom
