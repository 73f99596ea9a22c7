/*
 * Builds the plates of a friend's home, each a picture with a text, a number or an icon. The
 * values are read once, when add_home_plates runs, so a later change in the record does not show
 * on the plates. The companion's mood comes from the friend's record, but his name is looked up by
 * id in the store's own list of companions.
 */
#include "games/visit/home_plates.h"

#include "core/LYDataManager.h"
#include "entry/layout.h"
#include "room/companion/mood_looks.h"
#include "utils/TKAppUtils.h"
#include "widgets/fitted_label.h"

namespace heartroom {
namespace {

constexpr int kPlateDepth = 5;
/// Between the owner's name and the ends of its plate.
constexpr float kNameMargin = 24;

// Hands the plate back so that the caller can put its contents on it.
Sprite* add_plate(Node& home, const char* picture, Point at) {
  return home.add(Sprite::create(picture), {.at = at, .z = kPlateDepth});
}

void add_name(Node& home, const std::string& nickname) {
  // The name is fitted to the plate's width less 24 at each end: a plate 300 wide would leave 252.
  Sprite* plate = add_plate(home, "pic/haoyou/hy_mingzi_kuang.png", Spot{0, 0.975});
  fit_text(*plate->add(ui_label("", 30), {.at = plate->size().centre()}), "%s家", nickname,
           plate->size().width - 2 * kNameMargin);
}

void add_level(Node& home, int level) {
  const Sprite* sign = add_plate(home, "pic/base/ly_elem_level.png", Spot{-275, 0.965});
  // The number is a child of the home and not of the sign, so its place is worked out from the
  // sign's position, 48 to the right.
  home.add(TKAppUtils::get_pic_number("pic/base/ly_num_level.png", level),
           {.at = sign->position() + Point{48, 0}, .z = kPlateDepth});
}

void add_energy(Node& home, int energy) {
  // The outline has the same colour as the letters, so it thickens them instead of edging them.
  const TextStyle style{.font = kUiFont,
                        .size = 28,
                        .colour = kYellow,
                        .box = {120, 34},
                        .outline = 1.1f,
                        .outline_colour = kYellow};
  // The 100 is fixed text and the energy is not limited to it: 40 reads 40/100, and 120 would read
  // 120/100.
  add_plate(home, "pic/manLayer/m_tili.png", at_side({200, 0.87}))
      ->add(Label::create(format("%d/100", energy), style), {.at = {128, 33}});
}

void add_companion(Node& home, int companion, int mood) {
  log_line("心情index ==== %d", mood);
  Sprite* plate = add_plate(home, "pic/manLayer/m_paizi.png", at_side({-190, 0.86}));
  plate->add(mood_icon(mood), {.at = {153, 35}});
  plate->add(ui_label(store().getManpets().pet_or_blank(companion)->getPet_name(), 26),
             {.at = {120, 65}});
}

}  // namespace

void add_home_plates(Node& home, const std::string& nickname, int companion,
                     const LYFriend& record) {
  add_name(home, nickname);
  add_level(home, record.get_friend_level());
  add_energy(home, record.get_friend_energy());
  add_companion(home, companion, record.get_friend_mood());
}

}  // namespace heartroom
