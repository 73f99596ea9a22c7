/*
 * Holds the fixed table of where the hub's companions stand, are badged, speak and can be touched,
 * with a lookup by id. Callers get views and pointers into static data, so these stay valid for
 * the whole run and nothing is copied.
 */
#include "entry/hub/companion_places.h"

#include <algorithm>

namespace heartroom {
namespace {

// clang-format off
constexpr Rect kAreas101[] = {{120, -205, 100, 120}, {70, -305, 190, 105}, {110, -465, 100, 160},
                              {60, -465, 50, 150}};
// Each rectangle is left, bottom, width and height from the window's centre, y pointing up: the
// first one here covers 130 to 220 across and 310 to 420 up.
constexpr Rect kAreas102[] = {{130, 310, 90, 110}, {88, 135, 230, 175}, {135, 85, 130, 50}};
constexpr Rect kAreas103[] = {{-250, -170, 105, 120}, {-315, -270, 180, 140},
                              {-315, -400, 150, 140}};
constexpr Rect kAreas104[] = {{-43, 310, 100, 110}, {-84, 145, 165, 170}, {-20, 95, 57, 70}};
constexpr Rect kAreas105[] = {{-195, 140, 90, 220}, {-315, 247, 140, 40}, {-360, -5, 70, 260}};
constexpr Rect kAreas106[] = {{-200, -50, 80, 190}, {-283, -50, 90, 295}, {-350, -120, 90, 80},
                              {-360, -300, 45, 250}};
constexpr Rect kAreas107[] = {{-120, -50, 100, 200}, {-80, -215, 80, 90}, {-125, -440, 80, 250},
                              {-193, -340, 55, 92}, {-20, 26, 70, 55}, {120, 27, 50, 50},
                              {145, -40, 50, 70}, {-130, -120, 120, 60}};
constexpr Rect kAreas108[] = {{41, 30, 82, 105}, {-10, -100, 160, 130}, {20, -215, 100, 100}};

// The order of rows matters where areas overlap: a touch at (130, -90) lies in areas of both 101
// and 108, and 101 comes first. Figures in the lower half have depths from 12 to 15, those in the
// upper half 5 or 6, and no badge lies below its own figure.
constexpr CompanionPlace kPlaces[] = {
    // id figure        depth portrait       badge        depth bubble
    {101, {250, 0.245}, 15, {175, 0.37},   {165, 0.27},  16, {80, 0.27},
     {178, 95}, {188, 110}, kAreas101},
    {102, {190, 0.622},  6, {170, 0.824},  {165, 0.72},   6, {175, 0.71},
     {30, 102}, {45, 117}, kAreas102},
    {103, {-280, 0.29}, 15, {-200, 0.409}, {-215, 0.31}, 16, {-170, 0.309},
     {20, 102}, {27, 116}, kAreas103},
    {104, {10, 0.72},    5, {5, 0.822},    {0, 0.72},     6, {5, 0.712},
     {83, 102}, {92, 116}, kAreas104},
    {105, {-210, 0.58},  5, {-158, 0.767}, {-145, 0.68},  6, {-118, 0.662},
     {20, 102}, {27, 116}, kAreas105},
    {106, {-265, 0.45}, 12, {-240, 0.662}, {-225, 0.56}, 13, {-210, 0.562},
     {20, 102}, {27, 116}, kAreas106},
    {107, {-10, 0.375}, 12, {-67, 0.585},  {-70, 0.49},  13, {-47, 0.475},
     {83, 102}, {76, 116}, kAreas107},
    {108, {95, 0.383},  13, {81, 0.575},   {75, 0.48},   14, {81, 0.475},
     {73, 102}, {84, 116}, kAreas108},
};
// clang-format on

}  // namespace

std::span<const CompanionPlace> companion_places() { return kPlaces; }

const CompanionPlace* place_of(int companion) {
  // The search over a plain array yields a pointer, and the end pointer means not found; it is
  // turned into null so that callers can test it.
  const auto* found = std::ranges::find(kPlaces, companion, &CompanionPlace::id);
  return found == std::end(kPlaces) ? nullptr : found;
}

}  // namespace heartroom
