/*
 * Places clothing ids on the eight body parts by number alone: 30012 / 10000 is 3, so it lands on
 * kTop, while 90001 gives 9 and is dropped.
 */
#include "core/model/Outfit.h"

#include <algorithm>

namespace heartroom {

std::optional<Clothes_Type> clothes_part(int number) {
  if (number < 1 || number > std::ssize(kClothesParts)) return std::nullopt;
  return static_cast<Clothes_Type>(number);
}

Outfit::Outfit() { std::ranges::transform(kClothesParts, ids_.begin(), bare_id); }

Outfit::Outfit(const std::vector<int>& ids) : Outfit() {
  for (const int id : ids) wear(id);
}

int Outfit::worn_count() const {
  return std::ranges::count_if(kClothesParts, [this](Clothes_Type part) { return !is_bare(part); });
}

void Outfit::wear(int id) {
  if (const auto part = part_of(id)) ids_[index_of(*part)] = id;
}

// An id of no part changes neither the look nor the marks. Otherwise the mark is overwritten, so
// wearing a catalogue piece clears an earlier put_back on that part.
void TrialOutfit::dress(int id, bool put_back) {
  const auto part = part_of(id);
  if (!part) return;
  outfit_.wear(id);
  put_back_[index_of(*part)] = put_back;
}

}  // namespace heartroom
