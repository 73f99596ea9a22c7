#pragma once

#include "core/ScreenLayer.h"
#include "entry/login/CredentialsView.h"
#include "entry/login/LYLoginDelegate.h"

namespace heartroom {

/// The login screen: as a guest bound to this device, with an account, or by registering one.
class LYLoginLayer2 : public ScreenLayer {
 public:
  static Ref<LYLoginLayer2> create() { return make<LYLoginLayer2>(); }
  LYLoginLayer2();

 private:
  void on_enter() override;

  void add_backdrop();
  void add_guest_login();
  void build_login_view();
  void add_remember_toggle();
  void build_registration_view();
  void show_view(CredentialsView& view);
  /// Takes the launch's loading indicator away, unless this device has played as a guest.
  void checkSDKPlatform();

  // The buttons.
  void onShortCutLogin();
  void onLogin();
  void onRegister();
  void onSwitchLayer();
  void onRemember();

  // The replies.
  void notification_http_906();
  void notification_http_907();
  void notification_http_908();

  Ref<LYLoginDelegate> post_login_ = make<LYLoginDelegate>();
  Ref<CredentialsView> login_view_;
  Ref<CredentialsView> registration_view_;
  Node* remember_tick_ = nullptr;
};

}  // namespace heartroom
