/*
 * Shows the companion's name and a mood icon on a plate, and lowers the mood as energy points are
 * counted. The countdown starts from the player's stored value, so the first drop can come sooner
 * than the later ones, which are a full kPointsPerDrop apart.
 */
#include "room/companion/MoodPlate.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "room/companion/mood_looks.h"

namespace heartroom {
namespace {

constexpr int kPointsPerDrop = 1800;
constexpr int kMoodDrop = 5;
constexpr float kSmallName = 23;
constexpr float kLargeName = 28;

// The size is in bytes, not characters: three Chinese characters of three UTF-8 bytes each make 9
// and still count as short.
bool is_short(const std::string& name) { return name.size() <= 9; }

TextStyle name_style(float size) {
  return {.font = kUiFont,
          .size = size,
          .colour = {244, 230, 112},
          .box = {200, 34},
          .vertical_align = VerticalAlign::kBottom};
}

}  // namespace

MoodPlate::MoodPlate()
    : points_until_drop_(player().getAdd_Mode_Seconds()),
      name_(add(Label::create("", name_style(kSmallName)), {.at = {100, 65}, .z = 5})) {
  set_picture("pic/manLayer/m_paizi.png");
  xinqingAndname(store().current_manpet()->getMood());
}

void MoodPlate::count_energy_point() {
  if (--points_until_drop_ > 0) return;
  points_until_drop_ = kPointsPerDrop;
  const auto companion = store().current_manpet();
  // The mood stops at 0: from 3, a drop of 5 gives -2, which is raised to 0.
  companion->setMood(std::max(companion->getMood() - kMoodDrop, 0));
  xinqingAndname(companion->getMood());
}

void MoodPlate::xinqingAndname(int mood) {
  if (icon_) icon_->remove_from_parent();
  icon_ = add(mood_icon(mood), {.at = {160, 32}, .z = 2});
  const std::string name = store().current_manpet()->getPet_name();
  show_name(name, is_short(name) ? kSmallName : kLargeName);
}

void MoodPlate::show_new_name(const std::string& name) {
  show_name(name, is_short(name) ? kLargeName : kSmallName);
}

void MoodPlate::show_name(const std::string& name, float size) {
  name_->set_style(name_style(size));
  name_->set_text(name);
}

}  // namespace heartroom
