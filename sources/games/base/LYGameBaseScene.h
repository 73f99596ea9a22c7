#pragma once

#include "core/ScreenLayer.h"

namespace heartroom {

/// The base of the five mini-games: their music, the question before quitting, the report of a win
/// and the way back to the room. Only a win reaches the server.
///
/// An override of `on_enter` calls this one first.
class LYGameBaseScene : public ScreenLayer, public GWMessageBoxDelegate {
 public:
  int getLive_id() const { return live_id_; }
  void setLive_id(int live_id) { live_id_ = live_id; }

  void message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                       GW_BUTTON_TAGS tag) override;

 protected:
  /// Where the close button lies, in fractions of the window from its centre.
  struct ClosePlace {
    Point offset;
    int z;
  };

  LYGameBaseScene();

  void on_enter() override;
  void on_exit() override;

  /// The first of these decides the game; later calls, and calls after quitting, do nothing.
  void show_success();
  void show_failed();
  bool is_decided() const { return decided_; }

  void hide_close_button() { close_item_->set_visible(false); }
  /// Shows the board that explains the game, with `picture` on it.
  void show_start_hint(const char* picture, int z = 1);
  /// Harmless once the hint is gone.
  void remove_start_hint();

  // What differs between home and a friend's home.

  virtual ClosePlace close_place() const { return {{0.425, 0.42}, 99}; }
  /// Sends the win, and sees to what follows its reply.
  virtual void report_win();
  virtual Ref<Scene> way_back() const;

 private:
  void init_UI();
  void keyBackClicked() override { on_menuitem_cancel(); }
  void on_menuitem_cancel();
  void back_to_mainscene();
  void notification_502_callback();
  void notification_912_callback();
  void notification_http_error();
  void closeGameYD();

  int live_id_ = 0;
  unsigned exp_at_start_;
  int mood_at_start_;
  MenuItem* close_item_ = nullptr;
  bool decided_ = false;
};

}  // namespace heartroom
