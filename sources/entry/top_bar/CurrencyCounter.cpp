/*
 * Shows the player's coins or diamonds beside an icon. The two factories differ only in pictures,
 * label place and the function that reads the count, which is called afresh whenever the owned
 * amount is shown.
 */
#include "entry/top_bar/CurrencyCounter.h"

#include "core/LYDataManager.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr Size kDigitCell{18, 20};
constexpr float kNewCountDelay = 0.5f;

}  // namespace

Ref<CurrencyCounter> CurrencyCounter::coins() {
  // The reader is kept as a plain function pointer, so this lambda must not capture anything.
  return make<CurrencyCounter>(
      Currency{"pic/base/ly_coin.png", "pic/base/ly_num_coin2.png", {42, 10}, [] {
                 return player().getCoin();
               }});
}

Ref<CurrencyCounter> CurrencyCounter::diamonds() {
  return make<CurrencyCounter>(
      Currency{"pic/base/ly_gold.png", "pic/base/ly_num_gold2.png", {44, 10}, [] {
                 return player().getGold();
               }});
}

CurrencyCounter::CurrencyCounter(const Currency& currency) : owned_(currency.owned) {
  set_picture(currency.icon);
  overlay_ = add(TKAppUtils::get_self_sprite(currency.icon));
  // The counter reads 0 until one of the show or update methods is called.
  label_ = add(StripLabel::create("0", currency.digits, kDigitCell), {.at = currency.label_place});
}

void CurrencyCounter::show(unsigned count) { label_->set_text(format("%u", count)); }

// The icon's copy swells while the new count waits its turn. The count is read when the wait ends,
// so a change during the animation is included.
void CurrencyCounter::grow() {
  overlay_->run(ease_exponential_in_out(
      spawn(TKAppUtils::action_expand_fade_out(1.6f, 0.3f, 1.33f),
            sequence(wait(kNewCountDelay), call(method(&CurrencyCounter::show_owned))))));
}

void CurrencyCounter::update_from(unsigned last_shown) {
  // From 100 to 150 the counter grows; an equal or smaller amount, such as 150 to 120, appears at
  // once.
  if (last_shown < owned_()) {
    grow();
  } else {
    show_owned();
  }
}

}  // namespace heartroom
