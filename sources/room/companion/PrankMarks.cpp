/*
 * Puts prank marks on fixed spots of a companion, each kind with its own five pictures and places.
 * The constructor loads the sheet and draws one filling order, which all kinds share; add_marks()
 * turns a running index into a spot through that order, and a tap is handed to the owner with the
 * mark itself. plain_mark() is static and loads no sheet, so its caller must see to it that the
 * frames are there.
 */
#include "room/companion/PrankMarks.h"

#include <algorithm>

#include "entry/layout.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -258;

// Each row holds every spot from 1 to 5 once, so no two marks of a kind land on the same spot. A
// new row must keep to this.
constexpr std::array<std::array<int, PrankMarks::kSpots>, 6> kOrders{{
    {2, 5, 1, 4, 3},
    {3, 1, 5, 4, 2},
    {4, 2, 1, 5, 3},
    {5, 2, 4, 3, 1},
    {1, 2, 4, 5, 3},
    {1, 3, 5, 2, 4},
}};

/// Draws the order in which the spots fill up.
std::array<int, PrankMarks::kSpots> isRandomNumber() {
  const auto order = kOrders[random_bits() % kOrders.size()];
  for (int i = 0; i < PrankMarks::kSpots; ++i) log_line("a[%d] == %d", i, order[i]);
  return order;
}

struct MarkSpot {
  Placement placement() const { return {.at = at, .anchor = anchor, .rotation = rotation}; }

  const char* frame;
  Spot at;
  Point anchor = kBottomLeft;
  float rotation = 0;
  bool mirrored = false;
};

// By kind, then by spot.
constexpr MarkSpot kMarkSpots[kPrankKinds.size()][PrankMarks::kSpots] = {
    {
        {"zg_bianbian_act_6.png", {-85, 0.638}},
        {"zg_bianbian_act_6.png", {75, 0.33}, kMiddle, 80, true},
        {"zg_bianbian_act_6.png", {52, 0.652}, kMiddle, 18, true},
        {"zg_bianbian_act_6.png", {-22, 0.527}, kMiddle, -60},
        {"zg_bianbian_act_6.png", {-58, 0.393}, kMiddle, -70},
    },
    {
        {"zg_chuochuo_3.png", {-20, 0.676}},
        {"zg_chuochuo_5.png", {-14, 0.65}},
        {"zg_chuochuo_1.png", {23, 0.716}},
        {"zg_chuochuo_4.png", {3, 0.676}},
        {"zg_chuochuo_2.png", {-9, 0.701}},
    },
    {
        {"zg_paipai_2.png", {-60, 0.578}},
        {"zg_paipai_3.png", {5, 0.538}},
        {"zg_paipai_1.png", {-52, 0.712}},
        {"zg_paipai_5.png", {18, 0.188}},
        {"zg_paipai_4.png", {26, 0.451}},
    },
    {
        {"zg_tiaotiao_4.png", {0, 0.38}},
        {"zg_tiaotiao_1.png", {-110, 0.529}},
        {"zg_tiaotiao_5.png", {-63, 0.24}},
        {"zg_tiaotiao_3.png", {-120, 0.415}},
        {"zg_tiaotiao_2.png", {45, 0.525}},
    },
};

// Kinds and spots both count from 1, hence the two subtractions: kind 2 at spot 3 reads row 1,
// column 2. Plain array indexing checks nothing, so the arguments must be in range.
const MarkSpot& mark_spot(PrankKind kind, int spot) {
  return kMarkSpots[static_cast<int>(kind) - 1][spot - 1];
}

Ref<Sprite> look_of(const MarkSpot& spot) {
  auto look = Sprite::from_sheet(spot.frame);
  look->set_flipped_x(spot.mirrored);
  return look;
}

Action blinking() {
  const int longest = random_int(0, 1) == 0 ? 4 : 3;
  const Action pause = wait(static_cast<float>(random_int(1, longest)));
  const Action blink =
      animate(TKAppUtils::animationWithFrame("zg_bianbian_act_%d.png", 7, 6, 0.3f));
  // The pause is drawn once and stands on both sides of the blink, so a pause of 2 seconds leaves
  // 4 between one blink and the next, and marks drawn differently blink out of step.
  return forever(sequence(pause, blink, pause));
}

}  // namespace

PrankMarks::PrankMarks(Tapped tapped) : tapped_(std::move(tapped)), order_(isRandomNumber()) {
  load_sheet("pic/tricky/zg_action.plist");
  set_position({0, 0});
  set_touch_priority(kTouchPriority);
}

bool PrankMarks::on_touch_began(const Touch& touch) {
  // The first test covers the time before ignore_touches_while() is called, as calling an empty
  // std::function throws.
  return !(is_covered_ && is_covered_()) && Menu::on_touch_began(touch);
}

// `count` is the total to reach, not the number to add. With the order 2, 5, 1, 4, 3, a count of 3
// and a first of 1 fill spots 5 and 1. A count above five stops at five.
void PrankMarks::add_marks(PrankKind kind, int count, int first) {
  for (int index = std::max(first, 0); index < std::min(count, kSpots); ++index) {
    add_mark(kind, spot_of(index));
  }
}

void PrankMarks::add_mark(PrankKind kind, int spot) {
  const MarkSpot& where = mark_spot(kind, spot);
  const auto look = look_of(where);
  if (kind == PrankKind::kBB) look->run(blinking());
  add(MenuItem::from_nodes(look, nullptr, nullptr,
                           [this, kind](MenuItem& mark) { tapped_(kind, mark); }),
      where.placement());
}

Ref<Sprite> PrankMarks::plain_mark(PrankKind kind, int spot) {
  const MarkSpot& where = mark_spot(kind, spot);
  auto mark = look_of(where);
  mark->set_position(where.at);
  mark->set_anchor(where.anchor);
  mark->set_rotation(where.rotation);
  return mark;
}

}  // namespace heartroom
