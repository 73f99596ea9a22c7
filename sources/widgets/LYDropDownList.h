#pragma once

#include "platform/ui/NineSlice.h"
#include "utils/prelude.h"

namespace heartroom {

class LYSelectedBoxLayer;

/// A framed value with an arrow that opens the list of choices. It shows "0" until one is made.
class LYDropDownList : public NineSlice {
 public:
  /// A narrow list leaves room for a name tag on its left. Null when the picture cannot be loaded.
  static Ref<LYDropDownList> createMyList(const std::string& frame_picture,
                                          std::vector<std::string> choices, bool narrow);
  LYDropDownList(const std::string& frame_picture, std::vector<std::string> choices, bool narrow);

  void setContent(const std::string& text, int choice_number);
  Label* getContent() const { return content_; }
  /// Counted from 1; 0 while nothing is chosen.
  int choice_number() const { return choice_number_; }

 private:
  Ref<LYSelectedBoxLayer> make_list(std::vector<std::string> choices, bool narrow);

  Label* content_ = nullptr;
  int choice_number_ = 0;
};

}  // namespace heartroom
