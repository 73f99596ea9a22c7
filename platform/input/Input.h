#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/input/Touch.h"

namespace stage {

class Node;
class TextField;

/// Carries what the player does from the host to the nodes that listen.
class Input {
 public:
  enum class Kind { kTouch, kBack, kTilt };

  /// Points are in window coordinates.
  void press(Point at);
  void move(Point to);
  /// Ends the touch where it last was.
  void release();
  void back();
  void tilt(float x);

  /// The field that typing goes to, or null.
  TextField* text_field() const { return text_field_; }

  void set_listening(Node& node, Kind kind, bool listening);
  /// Makes a touch listener the most recent one of its priority.
  void renew_touch_listener(Node& node);
  void set_text_field(TextField* field) { text_field_ = field; }
  /// While blocked, touches and the Back key go nowhere. Blocking cancels the current touch.
  void set_blocked(bool blocked);

 private:
  using Nodes = std::vector<Node*>;

  Nodes& listeners(Kind kind) { return listeners_[static_cast<int>(kind)]; }
  bool is_blocked() const;
  void tell_claimers(void (Node::*hook)(const Touch&));

  // Nodes leave these lists when they stop running, which is before they can be destroyed.
  std::array<Nodes, 3> listeners_;
  Nodes claimers_;
  TextField* text_field_ = nullptr;
  std::optional<Touch> touch_;
  bool blocked_ = false;
};

Input& input();

}  // namespace stage
