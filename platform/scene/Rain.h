#pragma once

#include <string>
#include <vector>

#include "platform/render/Frame.h"
#include "platform/scene/Node.h"

namespace stage {

/// Drops that fall from the top edge of the window, across its whole width.
class Rain : public Node {
 public:
  /// `speed` is in points a second.
  static Ref<Rain> create(const std::string& drop_picture, float drop_size, float speed);
  Rain(Frame drop, float drop_size, float speed);

  /// The drops that are on their way fall on.
  void stop_emitting() { emitting_ = false; }

 protected:
  void draw(Canvas& canvas) override;

 private:
  struct Drop {
    Point position;
    Point velocity;
  };

  void fall(float seconds);

  Frame picture_;
  float drop_size_;
  float speed_;
  float drops_owed_ = 0;
  bool emitting_ = true;
  std::vector<Drop> drops_;
};

}  // namespace stage
