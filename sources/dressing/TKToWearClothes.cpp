/*
 * Puts one figure into the node, built from the store's companion and outfit at construction;
 * later changes there don't redraw it.
 */
#include "dressing/TKToWearClothes.h"

#include "core/LYDataManager.h"
#include "dressing/DressedFigure.h"
#include "entry/layout.h"

namespace heartroom {

TKToWearClothes::TKToWearClothes() {
  add(DressedFigure::create(
          {.companion = store().get_current_manpet_id(), .outfit = store().getCurPetClothes()}),
      {.at = Spot{-10, 0.443}});
}

}  // namespace heartroom
