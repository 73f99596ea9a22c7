/*
 * Turns a clothing id into a picture path: the id's part picks a pair of path patterns, and a
 * number is then filled into one of them. The worn picture may use another number than the id,
 * while the shop icon uses the id itself.
 */
#include "dressing/clothes_pictures.h"

#include <algorithm>
#include <array>

#include "core/model/LYManpet.h"
#include "core/model/Outfit.h"
#include "utils/prelude.h"

namespace heartroom {
namespace {

struct PartPictures {
  const char* worn;
  const char* icon;
};

// In part order, since index_of() picks the row.
constexpr std::array<PartPictures, 7> kPictures{{
    {"pic/shopping/clothes/1toufaHD/%d.png", "pic/shopping/icon/1tou/icon%d.png"},
    {"pic/shopping/clothes/2waitaoHD/%d.png", "pic/shopping/icon/2waitao/icon%d.png"},
    {"pic/shopping/clothes/3shangyiHD/%d.png", "pic/shopping/icon/3shangyi/icon%d.png"},
    {"pic/shopping/clothes/4kuziHD/%d.png", "pic/shopping/icon/4kuzi/icon%d.png"},
    {"pic/shopping/clothes/5waziHD/%d.png", "pic/shopping/icon/5wazi/icon%d.png"},
    {"pic/shopping/clothes/6xieziHD/%d.png", "pic/shopping/icon/6xiezi/icon%d.png"},
    {"pic/shopping/clothes/7shipinHD/%d.png", "pic/shopping/icon/7shipin/icon%d.png"},
}};

// One entry for each companion, counted from kFirstCompanionId. The eighth shares 406 with the
// sixth.
constexpr std::array kDefaultBottoms{401, 402, 403, 404, 405, 406, 407, 406};

const PartPictures* pictures_of(int clothing_id) {
  const auto part = part_of(clothing_id);
  return part && index_of(*part) < kPictures.size() ? &kPictures[index_of(*part)] : nullptr;
}

// Bare hair takes the companion's own number, so companion 102 gets 1toufaHD/102.png. Bare bottoms
// go through the table of defaults.
int drawn_number(int companion, int clothing_id) {
  if (clothing_id == bare_id(Clothes_Type::kHair)) return companion;
  if (clothing_id != bare_id(Clothes_Type::kBottoms)) return clothing_id;
  // The clamp keeps the index inside the table for an unknown companion, who gets the nearest
  // one's bottoms.
  const int known = std::clamp(companion, kFirstCompanionId, kLastCompanionId);
  return kDefaultBottoms[known - kFirstCompanionId];
}

}  // namespace

std::string worn_picture(int companion, int clothing_id) {
  const PartPictures* pictures = pictures_of(clothing_id);
  return pictures ? format(pictures->worn, drawn_number(companion, clothing_id)) : "";
}

std::string shop_icon(int clothing_id) {
  const PartPictures* pictures = pictures_of(clothing_id);
  return pictures ? format(pictures->icon, clothing_id) : "";
}

}  // namespace heartroom
