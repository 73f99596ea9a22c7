#pragma once

#include "core/net/Command.h"
#include "widgets/GWMessageBox.h"

namespace heartroom {

/// How a screen answers a request that failed. Name the fields in this order.
struct RequestErrorOptions {
  int z = kMessageBoxDepth;
  /// Where the box's centre lies, as a fraction of the window's height.
  float height = 0.5f;
  /// Undoes what the screen locked for the request. It runs before the box is shown, and also when
  /// the data store gives up on a reply or answers it with a box of its own.
  Callback also;
};

/// Stops the loading indicator and shows the text of a status or transfer error in a box.
GWMessageBox* show_status_box(int code, int z = kMessageBoxDepth);

/// The base of the screens and popups that talk to the server or answer the Back key.
///
/// Its observers and timers end when it leaves the stage, so observe in `on_enter`. Its input rests
/// by itself meanwhile, and works again when the layer comes back from under a pushed scene.
class ScreenLayer : public Layer {
 public:
  /// Tells every screen at or below `root` of a failure that the data store shows by itself.
  static void release_waiting_screens(Node& root, int status);
  /// Lets every screen at or below `root` undo what it locked for a request whose answer is a box
  /// of the data store's. The screens are not told of a failure, so none adds a box of its own.
  static void unlock_waiting_screens(Node& root);

  /// The Back key, which is ignored during the tutorial and while a popup lies on the scene.
  void on_back() override;

 protected:
  /// On each successful reply to the command: stops the loading indicator, then calls a function
  /// that takes nothing or the `const Notice&`.
  void on_reply(Command command, NoticeHandler handler = nullptr);
  template <class T, class F>
  void on_reply(Command command, F T::*function) {
    on_reply(command, method(function));
  }

  /// Answers every failed request with its status box.
  void show_request_errors(RequestErrorOptions options = {});

  /// In its place, for a layer that shows its own box or none: calls the handler with the status of
  /// every failed request, also of those that the data store gives up on. `unlock` runs in its
  /// place when the data store answers a request with a box of its own.
  void on_request_error(const Handler<int>& handler, Callback unlock = nullptr);

  /// Lets the Back key through to `keyBackClicked` from half a second on. Call it when building.
  void enable_back_key_soon();
  virtual void keyBackClicked() {}

  void on_exit() override;

 private:
  void openKeypadEnabled() { set_back_enabled(true); }

  Handler<int> on_request_failed_;
  Callback unlock_;
};

}  // namespace heartroom
