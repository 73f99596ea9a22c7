/*
 * Builds a companion as a stack of sprites, each with an offset from the middle of the body
 * picture and a depth. The constructor lays the shadows, body, face and hands, then calls the same
 * setters that a screen may call later. dress() strips all garments and puts the outfit on again
 * through wear(), which changes one part at a time. The pointers to garments are null while
 * nothing is worn there, and take_off() keeps them so.
 */
#include "dressing/DressedFigure.h"

#include "core/LYDataManager.h"
#include "dressing/clothes_pictures.h"

namespace heartroom {
namespace {

/// Where one picture's middle lies from the body's, and its depth in the stack.
struct Piece {
  Placement placement() const { return {.at = offset, .z = z}; }

  Point offset;
  int z;
};

constexpr Piece kShadow{{16, -321.5}, -2};
constexpr Piece kBody{{0, 0}, -1};
constexpr Piece kFace{{12, 367}, 8};
constexpr Piece kHands{{0, 0}, 11};
constexpr Piece kSkin{{-70, 19}, 50};

// In part order. Shoes and adornments take the catalogue's depth when it has one.
constexpr std::array<Piece, 7> kParts{{
    {{2, 342}, 10},
    {{4, 148}, 7},
    {{1, 186}, 6},
    {{21, -81}, 3},
    {{22, -160}, 1},
    {{20, -206}, 1},
    {{15, 52}, 1},
}};

constexpr std::array kCostumeLayers{"pic/tricky/zg_yf_yifu.png", "pic/tricky/zg_yf_roulin.png",
                                    "pic/tricky/zg_yf_buding.png"};
constexpr Piece kFirstCostumeLayer{{-4, -4.5}, 10};

struct Build {
  const char* body;
  const char* hands;
};

Build build_of(int companion) {
  if (companion == 103 || companion == 104 || companion == 106 || companion == 108) {
    return {"pic/manLayer/nanchong/nc_xiaoren_1.png", "pic/manLayer/nanchong/nc_xiaoshou_1.png"};
  }
  return {"pic/manLayer/nanchong/nc_xiaoren_2.png", "pic/manLayer/nanchong/nc_xiaoshou_2.png"};
}

// Without a catalogue entry, shoes and adornments keep the table's depth of 1, level with the
// fifth part.
Piece piece_for(Clothes_Type part, int clothing_id) {
  Piece piece = kParts[index_of(part)];
  if (part != Clothes_Type::kShoes && part != Clothes_Type::kAdornment) return piece;
  if (const auto item = store().getClothes().find(clothing_id)) piece.z = item->getZorder();
  return piece;
}

// Takes the pointer by reference so that the member itself becomes null. A second call then does
// nothing.
void take_off(Sprite*& piece) {
  if (piece) piece->remove_from_parent();
  piece = nullptr;
}

}  // namespace

bool wears_skin(int companion) {
  const auto& skins = store().getSkins().getSkins();
  // The second record is the one that counts, so a list with fewer than two means that nobody
  // wears the skin.
  return skins.size() > 1 && skins[1]->getPet() == companion;
}

Ref<DressedFigure> DressedFigure::create(const Look& look) { return make<DressedFigure>(look); }

DressedFigure::DressedFigure(const Look& look)
    : companion_(look.companion), skin_at_(look.skin_at) {
  for (int i = 0; i < look.shadows; ++i) {
    add(Sprite::create("pic/manLayer/m_yingzi.png"),
        {.at = look.shadow_at.value_or(kShadow.offset), .z = kShadow.z});
  }
  const Build build = build_of(companion_);
  body_ = add(Sprite::create(build.body), kBody.placement());
  face_ = add(Sprite::create(), kFace.placement());
  add(Sprite::create(build.hands), kHands.placement());
  // The setters come last: they build their paths from companion_, and set_face() writes into the
  // face_ sprite made above.
  set_face(look.face);
  dress(look.outfit);
  set_skin_shown(look.skin);
}

void DressedFigure::wear(int clothing_id) {
  const auto part = part_of(clothing_id);
  // A suit has no place of its own in parts_, and an id of no part has nothing to draw.
  if (!part || part == Clothes_Type::kSuit) return;
  Sprite*& worn = parts_[index_of(*part)];
  const std::string picture = worn_picture(companion_, clothing_id);
  // A part of fixed depth keeps its place among equals; the others take their new item's depth.
  if (worn && part != Clothes_Type::kShoes && part != Clothes_Type::kAdornment) {
    return worn->set_picture(picture);
  }
  take_off(worn);
  worn = add(Sprite::create(picture), piece_for(*part, clothing_id).placement());
}

void DressedFigure::dress(const Outfit& outfit, int clothes_flag) {
  take_off_everything();
  if (is_prank_costume(clothes_flag)) {
    // The hair goes on first. The first costume layer has the same depth, 10, and lies over it
    // because it is added later.
    wear(outfit[Clothes_Type::kHair]);
    wear_costume(clothes_flag);
  } else {
    for (const int clothing_id : outfit.ids()) wear(clothing_id);
  }
}

void DressedFigure::take_off_everything() {
  for (Sprite*& part : parts_) take_off(part);
  for (Sprite*& layer : costume_) take_off(layer);
  costume_.clear();
}

void DressedFigure::wear_costume(int clothes_flag) {
  // Flag 2 gives one layer and flag 4 gives three, at depths 10, 11 and 12. Flag 5 would need a
  // fourth picture, so no layer is added and only the hair remains.
  const int layers = clothes_flag - 1;
  if (layers > std::ssize(kCostumeLayers)) return;
  for (int i = 0; i < layers; ++i) {
    costume_.push_back(add(Sprite::create(kCostumeLayers[i]),
                           {.at = kFirstCostumeLayer.offset, .z = kFirstCostumeLayer.z + i}));
  }
}

void DressedFigure::set_face(int face) {
  if (face == kNoFace) return face_->set_frame({});
  const Frame frame = picture(
      format("pic/manLayer/nanchong/%d/nc_xiaoren_%d_%d.png", companion_, companion_, face));
  if (frame) face_->set_frame(frame);
}

void DressedFigure::set_skin_shown(bool shown) {
  // The old sprite goes first, so repeated calls with true never stack two.
  take_off(skin_);
  if (shown) {
    skin_ = add(Sprite::create("pic/shopping/new/gj_dandan.png"),
                {.at = skin_at_.value_or(kSkin.offset), .z = kSkin.z});
  }
}

}  // namespace heartroom
