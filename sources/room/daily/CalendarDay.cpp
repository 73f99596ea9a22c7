/*
 * Builds one day of the sign-in calendar as a button: the prize picture is its look, and a
 * separate mark on top shows the day's state. The constructor reads the entry, draws the prize and
 * enables the button only for a day that is open today. Later changes of state go through
 * show_state(), which replaces the mark and leaves the prize picture and the enabled flag alone.
 */
#include "room/daily/CalendarDay.h"

#include "dressing/clothes_pictures.h"
#include "room/animated_sprite.h"
#include "room/dialog_parts.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr Point kCellMiddle{40, 43};
constexpr int kIconDepth = 1;
constexpr int kCoverDepth = 3;
constexpr char kCover[] = "pic/daily/login_reward_disable.png";
constexpr int kDaysPerRow = 6;
constexpr int kPitch = 91;
constexpr Point kFirstCell{-226, 181};

// The values are matched against the entry's reward_type, so their order is fixed. The amount test
// in cell_picture() also relies on coins to experience being 1 to 4 without a gap.
enum Prize { kCoins = 1, kDiamonds, kEnergy, kExperience, kGarment, kChest };

const char* prize_icon(int prize) {
  switch (prize) {
    case kCoins:
      return "pic/daily/login_reward_coin.png";
    case kDiamonds:
      return "pic/daily/login_reward_diamond.png";
    case kEnergy:
      return "pic/qingjing/qingjinglayer/reward/qj_reward_type3.png";
    case kExperience:
      return "pic/qingjing/qingjinglayer/reward/qj_reward_type4.png";
    case kChest:
      return "pic/qingjing/qingjinglayer/baoxiang/qj_baoxing_1.png";
    // A garment lands here as well as an unknown prize. The caller then adds no icon; the garment
    // has its own framed picture.
    default:
      return nullptr;
  }
}

Ref<Sprite> framed_garment(int clothing_id) {
  auto frame = Sprite::create("pic/daily/login_reward_special.png");
  const std::string path = shop_icon(clothing_id);
  // With no path or no picture the frame stays empty. Otherwise the icon is scaled to the frame's
  // height: a 100 high icon in an 80 high frame gets 0.8.
  if (const Frame icon = path.empty() ? Frame{} : picture(path)) {
    frame->add(Sprite::create(icon),
               {.at = frame->size().centre(), .scale = frame->height() / icon.size().height});
  }
  return frame;
}

Ref<Sprite> cell_picture(const Value& entry) {
  auto cell = Sprite::create("pic/qingjing/qingjinglayer/cg_icon_empty.png");
  const int prize = entry["reward_type"].as_int();
  log_line("ID:%d, TYPE:%d", entry["id"].as_int(), prize);
  if (prize == kGarment) {
    cell->add(framed_garment(entry["clothes_id"].as_int()), {.at = kCellMiddle});
  }
  if (const char* icon = prize_icon(prize)) {
    cell->add(
        Sprite::create(icon),
        {.at = {40, 48}, .z = kIconDepth, .scale = static_cast<float>(entry["scale"].as_int())});
  }
  if (prize >= kCoins && prize <= kExperience) {
    cell->add(ui_label(format("x%d", entry["reward_num"].as_int()), 22, kYellow), {.at = {40, 7}});
  }
  return cell;
}

}  // namespace

CalendarDay::CalendarDay(const Value& entry, State state)
    : day_(entry["id"].as_int()),
      mark_(add(Node::create(), {.at = kCellMiddle, .z = kCoverDepth})) {
  const Ref<Sprite> look = cell_picture(entry);
  // This cover lies on the picture, outside the mark, so a tick of an extra sign-in goes over it.
  if (state == State::kNextDay) {
    look->add(Sprite::create(kCover), {.at = kCellMiddle, .z = kCoverDepth});
  }
  set_normal_look(look);
  set_enabled(state == State::kOpenToday);
  show_state(state);
}

Point CalendarDay::place_in_grid() const {
  // Days count from 1, six to a row. Day 8 has index 7, so column 1 and row 1, and lies at (-226 +
  // 91, 181 - 91) = (-135, 90).
  const int index = day_ - 1;
  return kFirstCell + Point{kPitch * (index % kDaysPerRow), -kPitch * (index / kDaysPerRow)};
}

void CalendarDay::show_state(State state) {
  // Empties the mark first, so a day that changes from open to signed loses its glint before it
  // gets the tick.
  mark_->remove_children();
  switch (state) {
    case State::kOpenToday: {
      const auto glint =
          TKAppUtils::animationWithPics("pic/daily/login_reward_enable%d.png", 3, 1, 0.3f);
      mark_->add(looping_sprite(glint), {.at = {0, -3}});
      return;
    }
    case State::kSigned:
      mark_->add(Sprite::create(kRightMark));
      return;
    case State::kLater:
      mark_->add(Sprite::create(kCover));
      return;
    // Needs no mark of its own, since the constructor has put the cover on the picture.
    case State::kNextDay:
      return;
  }
}

}  // namespace heartroom
