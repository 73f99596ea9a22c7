#pragma once

#include "core/model/LYMailItem.h"
#include "social/mail/OpenLetter.h"

namespace heartroom {

/// An open mail, with the button that takes its attachment or, after that, deletes it.
class LYEmailBox : public OpenLetter {
 public:
  static Ref<LYEmailBox> create_with_emailBox(const Ref<LYMailItem>& mail) {
    return make<LYEmailBox>(mail);
  }
  explicit LYEmailBox(const Ref<LYMailItem>& mail);

 private:
  void on_enter() override;
  void show_action();

  Ref<LYMailItem> mail_;
};

}  // namespace heartroom
