/*
 * Draws the companions from the table of `companion_places` and the data store. The constructor
 * adds four sprites for each place and keeps them in `looks_` by companion id; `config` then gives
 * them pictures and visibility, and can be called again whenever the store has changed. Touches go
 * the other way: `companion_at` turns a touch into an id, which `set_pressed` takes to scale the
 * sprites.
 */
#include "entry/hub/CompanionGroup.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "entry/mood_band.h"

namespace heartroom {
namespace {

constexpr Spot kSofa{0, 0.37};
constexpr int kSofaDepth = 9;
constexpr int kPortraitDepth = 16;
constexpr float kPressedScale = 1.01f;
constexpr MoodBands kPortraits = {6, 3, 1, 5, 2};

/// A ninth figure has his place in the picture, but is never shown.
constexpr int kReserveId = 109;
constexpr Spot kReserve{235, 0.5};
constexpr int kReserveDepth = 11;

// The `_selected` file shows a companion who is not owned, not one who is pressed: 101 gives
// c_man_101_selected.png until he is owned.
std::string figure_picture(int companion, bool owned) {
  return owned ? format("pic/choose/mantupian/c_man_%d_normal.png", companion)
               : format("pic/choose/mantupian/c_man_%d_selected.png", companion);
}

std::string portrait_picture(int companion, const LYManpetItem& pet) {
  if (!pet.is_owned()) return "pic/choose/touxiang/c_tx_selected.png";
  // If `by_mood` picks 6 for companion 101, the picture is c_tx_101_6.png.
  return format("pic/choose/touxiang/c_tx_%d_%d.png", companion,
                by_mood(kPortraits, pet.getMood()));
}

}  // namespace

// Where touch areas overlap, the order of the table decides, not the depth at which the figures
// are drawn.
int CompanionGroup::companion_at(const Touch& touch) {
  const auto is_hit = [&](const Rect& area) { return hits_from_centre(area, touch); };
  for (const CompanionPlace& place : companion_places()) {
    if (std::ranges::any_of(place.touch_areas, is_hit)) return place.id;
  }
  return 0;
}

CompanionGroup::CompanionGroup() {
  add(Sprite::create("pic/choose/c_yizi.png"), {.at = kSofa, .z = kSofaDepth});
  for (const CompanionPlace& place : companion_places()) add_companion(place);
  // He is not entered in `looks_`, so `config` never shows him.
  add(Sprite::create(figure_picture(kReserveId, true)),
      {.at = kReserve, .z = kReserveDepth, .tag = kReserveId, .visible = false});
  config();
}

// The figure and the portrait start without a picture; `config` must run before they can be seen
// properly.
void CompanionGroup::add_companion(const CompanionPlace& place) {
  looks_[place.id] = {
      .figure = add(Sprite::create(), {.at = place.figure, .z = place.depth, .tag = place.id}),
      .portrait = add(Sprite::create(), {.at = place.portrait, .z = kPortraitDepth}),
      .glow = add(Sprite::create(format("pic/choose/faguang/c_guang_%d.png", place.id)),
                  {.at = place.figure, .z = place.depth}),
      .badge = add(Sprite::create("pic/choose/c_kejihuo.png"),
                   {.at = place.unlockable_badge, .z = place.badge_depth}),
  };
}

void CompanionGroup::config() {
  for (const auto& [id, looks] : looks_) {
    configStatus(looks, id, *store().getManpets().pet_or_blank(id));
  }
}

void CompanionGroup::configStatus(const Looks& looks, int companion, const LYManpetItem& pet) {
  const bool unlockable = pet.getStatus() == PET_UNLOCK_STATUS::kUnlockable;
  looks.glow->set_visible(unlockable);
  looks.badge->set_visible(unlockable);
  looks.figure->set_visible(!unlockable);
  looks.portrait->set_visible(!unlockable);
  // The hidden figure and portrait keep their old pictures; the call after the unlocking sets
  // them.
  if (unlockable) return;
  looks.figure->set_picture(figure_picture(companion, pet.is_owned()));
  looks.portrait->set_picture(portrait_picture(companion, pet));
}

void CompanionGroup::set_pressed(int companion, bool pressed) {
  const bool locked =
      store().getManpets().pet_or_blank(companion)->getStatus() == PET_UNLOCK_STATUS::kLocked;
  // Throws for an id that has no place in the table, so 0 from `companion_at` must be sorted out
  // by the caller.
  const Looks& looks = looks_.at(companion);
  for (Sprite* look : {looks.figure, looks.portrait, looks.glow}) {
    // Letting go sets 1 whatever the status, so a companion whose status changed under the finger
    // does not stay swollen.
    look->set_scale(pressed && !locked ? kPressedScale : 1);
  }
}

}  // namespace heartroom
