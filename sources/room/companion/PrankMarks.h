#pragma once

#include <array>
#include <functional>

#include "core/model/PrankCounts.h"
#include "utils/prelude.h"

namespace heartroom {

/// The prank marks on a companion who stands in a room. Each kind has five spots on him, which
/// fill up in an order that is drawn once.
class PrankMarks : public Menu {
 public:
  static constexpr int kSpots = 5;

  /// Hears of a tap on a mark. The mark stays until it is removed from its parent.
  using Tapped = Handler<PrankKind, MenuItem&>;

  static Ref<PrankMarks> create(Tapped tapped) { return make<PrankMarks>(std::move(tapped)); }
  explicit PrankMarks(Tapped tapped);

  /// Adds the tappable marks of a kind from the `first`, counted from 0, until it has `count`.
  void add_marks(PrankKind kind, int count, int first = 0);

  /// The marks are asked before most popups, so they must be told when one lies over them.
  void ignore_touches_while(std::function<bool()> is_covered) {
    is_covered_ = std::move(is_covered);
  }
  bool on_touch_began(const Touch& touch) override;

  /// The spot, 1 to 5, of the `index`-th mark of any kind.
  int spot_of(int index) const { return order_.at(index); }
  /// A still mark that cannot be tapped, already in its place in the window.
  static Ref<Sprite> plain_mark(PrankKind kind, int spot);

 private:
  void add_mark(PrankKind kind, int spot);

  Tapped tapped_;
  std::function<bool()> is_covered_;
  std::array<int, kSpots> order_;
};

}  // namespace heartroom
