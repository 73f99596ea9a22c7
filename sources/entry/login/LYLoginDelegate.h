#pragma once

#include "entry/login/LoginChain.h"

namespace heartroom {

/// Takes over from an accepted account: a new player goes to the name-and-gender screen, a known
/// one on to the hub. For as long as it lives it also reports every failed request.
class LYLoginDelegate : public Actor {
 public:
  LYLoginDelegate();
  ~LYLoginDelegate() override;

  void start_http_request();

 private:
  void notification_http_error(const Notice& error);
  void notification_900_callback(const Notice& is_new);
  void show_start_animation();

  Ref<LoginChain> chain_ = make<LoginChain>();
};

}  // namespace heartroom
