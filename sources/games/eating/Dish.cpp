/*
 * Builds the four courses from a fixed table: a recipe names the bite pictures, the landing
 * pictures and their order, and cook() turns it into a Dish. From then on a dish is a counter over
 * its own pictures, which bite() moves forward.
 */
#include "games/eating/Dish.h"

#include <array>

#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

// The whole dish and what each of ten bites leaves, so a course needs eleven bite pictures.
constexpr int kPictures = 11;
constexpr float kLandingFrameSeconds = 0.2f;

using FrameOrder = std::array<int, 5>;
constexpr FrameOrder kOnwards{1, 2, 3, 4, 5};
constexpr FrameOrder kThereAndBack{1, 2, 3, 2, 1};

struct Recipe {
  const char* bites;
  const char* landing;
  FrameOrder landing_order;
  /// How far up its picture the dish touches the plate.
  float foot;
};

constexpr Recipe kRecipes[] = {
    {"pic/dining/hanmburger/hanmburger_%d.png", "pic/dining/hanmburger/hanmburger_luo-%d.png",
     kOnwards, 0.05f},
    {"pic/dining/donut/dount_%02d.png", "pic/dining/donut/dount_luo-%d.png", kThereAndBack, 0.2f},
    {"pic/dining/cake/cake_%02d.png", "pic/dining/cake/cake_luo-%d.png", kThereAndBack, 0.2f},
    {"pic/dining/sandwich/sandwich_%02d.png", "pic/dining/sandwich/sandwich_luo-%d.png",
     kThereAndBack, 0.2f},
};

Ref<Dish> cook(const Recipe& recipe) {
  Animation landing{.seconds_per_frame = kLandingFrameSeconds, .restores_picture = true};
  for (const int number : recipe.landing_order) {
    landing.frames.push_back(picture(format(recipe.landing, number)));
  }
  auto dish =
      make<Dish>(TKAppUtils::animationWithPics(recipe.bites, kPictures, 1, 0).frames, landing);
  // Anchored at its foot, a dish can be sent to a spot on the plate whatever the height of its
  // picture.
  dish->set_anchor({0.5, recipe.foot});
  return dish;
}

}  // namespace

std::vector<Ref<Dish>> Dish::menu() {
  std::vector<Ref<Dish>> dishes;
  for (const Recipe& recipe : kRecipes) dishes.push_back(cook(recipe));
  return dishes;
}

Dish::Dish(std::vector<Frame> bites, Animation landing)
    : bites_(std::move(bites)), landing_(std::move(landing)) {
  // Needs at least one picture, the whole dish.
  set_frame(bites_.front());
}

// With eleven pictures the tenth bite reaches index 10, the last; a further bite does nothing, so
// the index can't run past the end.
void Dish::bite() {
  if (!is_eaten()) set_frame(bites_[++bites_taken_]);
}

}  // namespace heartroom
