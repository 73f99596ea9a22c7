#pragma once

#include "core/model/LYMessageItem.h"
#include "social/friends/SocialScreen.h"
#include "widgets/GWMessageBox.h"

namespace heartroom {

class Pager;

/// The messages screen: other players' requests and gifts, each answered in a box.
class LYMessageLayer : public SocialScreen, public GWMessageBoxDelegate {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYMessageLayer>()); }
  LYMessageLayer();

  void message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                       GW_BUTTON_TAGS tag) override;

 private:
  void on_enter() override;
  /// Closes any open message and builds the current page afresh.
  void init_content_view();
  void add_row(int position, const Ref<LYMessageItem>& message);

  void on_msg_item_clicked(MenuItem& row, const Ref<LYMessageItem>& message);
  void after_button_action();
  void agree();
  void answer(LYMESSAGE_OPERATION operation);
  void do_when_box_disappear();

  Label* unread_label_ = nullptr;
  Label* page_label_ = nullptr;
  Menu* rows_ = nullptr;
  Pager* pager_ = nullptr;

  // From the tap on a row until its box is gone.
  Ref<MenuItem> open_row_;
  Ref<LYMessageItem> open_message_;
  Weak<GWMessageBox> box_;
};

}  // namespace heartroom
