/*
 * Lays the prank marks and a button that cleans everything over the room, and sends the request
 * that fits what the player touches. The layer changes nothing on the tap itself; it waits for the
 * reply. Single marks are counted down in left_, and when that is empty, or when one of the other
 * two requests is answered, finish() clears the store, removes the layer and reports which way was
 * used.
 */
#include "room/companion/PrankCleaning.h"

#include <utility>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "dressing/DressedFigure.h"
#include "entry/layout.h"
#include "room/companion/PrankMarks.h"
#include "utils/TKAppUtils.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr const char* kCleanAllGlow = "pic/manLayer/m_empty.png";

const std::string& own_id() { return player().getShower_id(); }

Ref<Sprite> sweeping_broom() {
  load_sheet("pic/manLayer/m_empty_act.plist");
  const Animation sweep = TKAppUtils::animationWithFrame("m_empty_%d.png", 7, 1, 0.2f);
  auto broom = Sprite::from_sheet("m_empty_1.png");
  broom->run(forever(sequence(animate(sweep), wait(0.3f), animate(sweep.reversed()))));
  return broom;
}

}  // namespace

bool PrankCleaning::is_needed() {
  return store().prank_marks().any() || is_prank_costume(store().getClothes_Flag());
}

// left_ is the layer's own copy of the counts. Cleaning single marks lowers only this copy, and
// the store keeps its numbers until finish() resets them.
PrankCleaning::PrankCleaning(Handler<Way> cleaned, std::function<bool()> is_covered)
    : cleaned_(std::move(cleaned)), left_(store().prank_marks()) {
  zgButton();
  PrankMarks* marks = add(PrankMarks::create(method(&PrankCleaning::clean_mark)));
  marks->ignore_touches_while(std::move(is_covered));
  for (const PrankKind kind : kPrankKinds) marks->add_marks(kind, left_[kind]);
  // The layer itself takes touches only when there are no marks, which leaves the costume. With
  // marks present, a touch beside them must not send the costume request.
  set_touch_enabled(!left_.any());
}

void PrankCleaning::zgButton() {
  const auto pressed = Sprite::create(kCleanAllGlow);
  pressed->set_scale(0.9f);
  const auto button = MenuItem::from_nodes(Sprite::create(kCleanAllGlow), pressed, nullptr,
                                           method(&PrankCleaning::emptyCallBack));
  button->add(sweeping_broom(), {.at = button->size().centre()});
  add(Menu::at_origin())->add(button, {.at = at_side({250, 0.77}), .scale = 0.8f});
}

void PrankCleaning::on_enter() {
  on_reply(Command::kCleanPrankMark, &PrankCleaning::notification_228_callback);
  on_reply(Command::kCleanAllPranks, &PrankCleaning::notification_915_callback);
  on_reply(Command::kRemovePrankCostume, &PrankCleaning::notification_916_callback);
}

void PrankCleaning::on_touch_ended(const Touch&) {
  GWLoading::showLoading();
  net().http_916_tricky(user_id(), own_id(), store().get_current_manpet_id());
}

void PrankCleaning::emptyCallBack() {
  GWLoading::showLoading();
  net().http_915_tricky(user_id(), own_id(), store().get_current_manpet_id());
}

// Remembers the mark and its kind, because the reply handler gets no arguments and could not tell
// which mark to take away.
void PrankCleaning::clean_mark(PrankKind kind, MenuItem& mark) {
  tapped_kind_ = kind;
  tapped_mark_ = &mark;
  GWLoading::showLoading();
  net().http_228_tricky(user_id(), own_id(), store().get_current_manpet_id(), kind);
}

void PrankCleaning::notification_228_callback() {
  if (!tapped_mark_) return;
  // The pointer is cleared as the mark is removed, so another reply without a new tap stops at the
  // check above instead of using a mark that is gone.
  std::exchange(tapped_mark_, nullptr)->remove_from_parent();
  --left_[tapped_kind_];
  if (!left_.any()) finish(Way::kMarkByMark);
}

// Resets the costume flag along with the marks whichever way was used, before the handler runs, so
// the handler finds the store already cleared.
void PrankCleaning::finish(Way way) {
  store().prank_marks() = {};
  store().setClothes_Flag(0);
  remove_from_parent();
  cleaned_(way);
}

}  // namespace heartroom
