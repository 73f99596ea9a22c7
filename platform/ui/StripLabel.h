#pragma once

#include <string>

#include "platform/render/Frame.h"
#include "platform/scene/Node.h"

namespace stage {

/// Text drawn from a strip of equal cells, one per character. It is anchored at its lower-left
/// corner. A character that the strip lacks leaves a gap.
class StripLabel : public Node {
 public:
  static Ref<StripLabel> create(std::string text, const std::string& strip_picture, Size cell,
                                char first_character = '0');
  StripLabel(std::string text, const std::string& strip_picture, Size cell,
             char first_character = '0');

  const std::string& text() const { return text_; }
  void set_text(std::string text);

 protected:
  void draw(Canvas& canvas) override;

 private:
  std::string text_;
  Frame strip_;
  Size cell_;
  char first_character_;
};

}  // namespace stage
