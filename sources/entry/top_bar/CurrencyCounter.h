#pragma once

#include "platform/ui/StripLabel.h"
#include "utils/prelude.h"

namespace heartroom {

/// One of the top bar's two counters: an icon with the player's count beside it.
class CurrencyCounter : public Sprite {
 public:
  struct Currency {
    const char* icon;
    const char* digits;
    Point label_place;
    unsigned (*owned)();
  };

  static Ref<CurrencyCounter> coins();
  static Ref<CurrencyCounter> diamonds();
  explicit CurrencyCounter(const Currency& currency);

  void show(unsigned count);
  /// Swells a copy of the icon, and meanwhile shows what the player owns.
  void grow();
  /// Shows what the player owns: by growing when that is more than `last_shown`, else at once.
  void update_from(unsigned last_shown);

 private:
  void show_owned() { show(owned_()); }

  unsigned (*owned_)();
  Node* overlay_;
  StripLabel* label_;
};

}  // namespace heartroom
