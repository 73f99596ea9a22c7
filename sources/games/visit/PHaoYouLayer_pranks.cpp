/*
 * Runs the prank side of a visit: the pranks left to the visitor, the marks on the companion, and
 * the requests that change them. add_pranks has to run first, because the panel and marks pointers
 * are null until then. choose_prank and clean_mark only send a request and note it in pranking_ or
 * cleaning_; counts and pictures change when the matching notification arrives. The friend's
 * record is changed in place in the store, so that its counts keep step with the marks on show.
 */
#include <algorithm>
#include <utility>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "games/visit/PHaoYouLayer.h"
#include "games/visit/PrankPanel.h"
#include "games/visit/own_marks.h"
#include "games/visit/prank_kinds.h"
#include "room/companion/BubbleFan.h"
#include "room/companion/PrankMarks.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr int kPanelDepth = 20;
constexpr int kPrankPrice = 20;

void log_counts(const char* names, const PrankCounts& counts) {
  using enum PrankKind;
  log_line("%s == (%d,%d,%d,%d)", names, counts[kBB], counts[kCC], counts[kPP], counts[kTT]);
}

}  // namespace

void PHaoYouLayer::add_pranks() {
  LYFriend& record = store().getFriend_ID();
  pranks_left_ = store().getSocial().getShower()->pranks_left();
  log_counts("bbIndex,ccIndex,ppIndex,ttIndex", pranks_left_);
  log_counts("bbCount,ccCount,ppCount,ttCount", record.marks());

  prank_panel_ =
      add(make<PrankPanel>(PrankPanel::Setup{.opened = [this] { bubbles_->close_after(0.1f); },
                                             .chosen = method(&PHaoYouLayer::choose_prank)}),
          {.z = kPanelDepth});
  prank_panel_->show_pranks_left(pranks_left_);

  marks_ = add(PrankMarks::create(method(&PHaoYouLayer::clean_mark)), {.z = kMarkDepth});
  marks_->set_touch_priority(kMenuPriority);
  for (const PrankKind kind : kPrankKinds) {
    // The visitor's own marks take the first places, limited by the total and by the spots: 3 own
    // marks in a total of 2 give places 0 and 1.
    const int own = std::min({record.own_marks()[kind], record.marks()[kind], PrankMarks::kSpots});
    for (int i = 0; i < own; ++i) add_own_mark(*this, *marks_, kind, marks_->spot_of(i));
    marks_->add_marks(kind, record.marks()[kind], own);
  }
}

void PHaoYouLayer::choose_prank(PrankKind kind) {
  if (pranks_left_[kind] <= 0) return offer_pranks(kind);
  // With every spot taken there is no place for another mark, so nothing is sent.
  if (store().getFriend_ID().marks()[kind] >= PrankMarks::kSpots) return;
  pranking_ = kind;
  // The panel stays locked until notification_227_tricky has shown the mark, so a second choice
  // cannot overwrite pranking_.
  prank_panel_->set_touch_allowed(false);
  GWLoading::showLoading();
  net().http_227_tricky(user_id(), friend_id_, companion_, kind);
}

void PHaoYouLayer::offer_pranks(PrankKind kind) {
  // The price is only shown here; the request carries the kind alone.
  GWMessageBox::ask(format(prank_of(kind).purchase_text, kPrankPrice), [kind] {
    GWLoading::showLoading();
    net().http_107_tricky(user_id(), kind);
  });
}

void PHaoYouLayer::notification_107_tricky() {
  pranks_left_ = store().getTrickyItem().pranks_left();
  prank_panel_->show_pranks_left(pranks_left_);
}

void PHaoYouLayer::notification_227_tricky() {
  if (!pranking_) return;
  // Emptying pranking_ makes a repeated reply do nothing.
  const PrankKind kind = *std::exchange(pranking_, std::nullopt);
  --pranks_left_[kind];
  prank_panel_->show_pranks_left(pranks_left_);

  LYFriend& record = store().getFriend_ID();
  // The count before the increment is the new mark's place, counted from 0: with two marks there,
  // spot_of(2) gives the third. A negative count is taken as none.
  play_prank(*this, kind, marks_->spot_of(std::max(record.marks()[kind], 0)));
  ++record.marks()[kind];
  ++record.own_marks()[kind];
  after(kPrankSeconds, [this] { prank_panel_->set_touch_allowed(true); });
}

// The reply names no mark, so only one is cleaned at a time.
void PHaoYouLayer::clean_mark(PrankKind kind, MenuItem& mark) {
  if (cleaning_) return;
  cleaning_ = {kind, &mark};
  net().http_228_tricky(user_id(), friend_id_, companion_, kind);
}

void PHaoYouLayer::notification_228_tricky() {
  if (!cleaning_) return;
  --store().getFriend_ID().marks()[cleaning_->kind];
  cleaning_->mark->remove_from_parent();
  // This comes last, as the steps above still read the kind and the mark.
  cleaning_.reset();
}

}  // namespace heartroom
