/*
 * Shows the player's energy and, while it is below the maximum, a countdown to the next point.
 * `creatTiliLabel` starts it all: it reads the stored countdown, builds the labels and sets a
 * timer if one is needed. Each tick stores the countdown again, so a later start resumes from
 * there. The tick that fills the energy calls `creatTiliLabel` once more, which ends the timer.
 */
#include "entry/energy/EnergyCounter.h"

#include "core/LYDataManager.h"

namespace heartroom {
namespace {

constexpr int kEnergyTag = 4369;
constexpr int kCountdownTag = 8738;
constexpr Point kGrowingEnergyPlace{105, 33};

bool is_full() { return player().getEnergy() >= kMaxEnergy; }

Ref<Label> counter_label(std::string text, float size, float box_width) {
  return Label::create(std::move(text), {.font = kUiFont,
                                         .size = size,
                                         .colour = {244, 230, 112},
                                         .box = {box_width, 34},
                                         .vertical_align = VerticalAlign::kBottom});
}

}  // namespace

EnergyCounter::EnergyCounter(Places places, Callback point_gained)
    : places_(places), point_gained_(std::move(point_gained)) {}

void EnergyCounter::creatTiliLabel() {
  // Without this, a repeated call could leave the timer running at full energy.
  cancel(&EnergyCounter::updataTileTime);
  countdown_ = {store().getTiliMinute(), store().getTiliSecond()};
  if (!is_full() && countdown_.count_down()) gain_point();
  // Asked afresh, since the point just gained may have filled the energy.
  add_labels(is_full());
  if (!is_full()) every(1, &EnergyCounter::updataTileTime);
}

void EnergyCounter::add_labels(bool full) {
  remove_children();
  if (full) {
    add(counter_label("", 28, 130), {.at = places_.full_energy, .tag = kEnergyTag});
  } else {
    add(counter_label("", 27, 120), {.at = kGrowingEnergyPlace, .tag = kEnergyTag});
    add(counter_label(countdown_.text(), 15, 120), {.at = places_.countdown, .tag = kCountdownTag});
  }
  update_energy();
}

void EnergyCounter::update_energy() {
  if (auto* label = child<Label>(kEnergyTag)) {
    label->set_text(format("%d/100", player().getEnergy()));
  }
}

void EnergyCounter::updataTileTime() {
  const bool point_due = countdown_.count_down();
  store_countdown();
  if (point_due) gain_point();
  // Has to return here, because the full layout has no countdown label for the last line to write
  // to.
  if (point_due && is_full()) return creatTiliLabel();
  update_energy();
  child<Label>(kCountdownTag)->set_text(countdown_.text());
}

void EnergyCounter::store_countdown() const {
  store().setTiliMinute(countdown_.minute);
  store().setTiliSecond(countdown_.second);
}

void EnergyCounter::gain_point() {
  // When called from `creatTiliLabel`, the restarted countdown is not stored yet.
  store_countdown();
  // Rewards may have raised the energy since the counter was built.
  if (!is_full()) player().setEnergy(player().getEnergy() + 1);
  point_gained_();
}

}  // namespace heartroom
