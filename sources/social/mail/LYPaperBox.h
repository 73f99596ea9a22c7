#pragma once

#include "core/model/LYMailItem.h"
#include "social/mail/OpenLetter.h"

namespace heartroom {

/// An open note on its paper, with the button that answers it.
class LYPaperBox : public OpenLetter {
 public:
  static Ref<LYPaperBox> create_with_paperBox(const LYMailItem& note) {
    return make<LYPaperBox>(note);
  }
  explicit LYPaperBox(const LYMailItem& note);

 private:
  void reply();

  std::string sender_;
};

}  // namespace heartroom
