/*
 * Plays the celebration as five steps on a timer, with a burst of fireworks every 3 seconds. The
 * constructor adds a back, a middle and a front layer and a menu, and the steps fill them: badge,
 * title and number first, then lights and horns, and last the button. The number made in step 2 is
 * kept for step 5 to animate. Taking the button ends the celebration and, depending on the level,
 * asks for the profile form, opens a reward or does neither.
 */
#include "room/level/LYLevelUp.h"

#include "core/LYDataManager.h"
#include "core/notification_names.h"
#include "platform/ui/StripLabel.h"
#include "room/animated_sprite.h"
#include "room/dialog_parts.h"
#include "room/level/LYLevelRewardLayer.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -288;
constexpr Colour kVeil{0, 0, 0, 120};
constexpr int kLastRewardedLevel = 5;
constexpr int kProfileFormLevel = 7;
// The room lies at depth 1 of its scene, and would hide a reward at 0.
constexpr int kRewardDepth = 10;

constexpr Point kBadgeOffset{0, 250};
constexpr const char* kFirework = "firework";
constexpr int kFireworksPerBurst = 5;

Point from_centre(float x, float y) { return centre() + Point{x, y}; }

Action land() { return ease_exponential_in_out(scale_to(0.5f, 1)); }

Action throb() { return forever(sequence(scale_to(1, 0.8f), scale_to(1, 1))); }

// The first 0.5 s pass with the horn hidden, and nothing hides it again, so show() matters in the
// first round only. One round lasts 2.38 s.
Action toot() {
  return forever(sequence(wait(0.5f), show(), scale_to(0.08f, 1.2f), scale_to(0.06f, 0.9f),
                          scale_to(0.08f, 1.1f), scale_to(0.06f, 1), wait(1.6f)));
}

// Turns from the 90 degrees given at placement to 0 while growing from 0.5 to 1.1, then settles at
// 1.
Action unfurl() {
  return sequence(ease_exponential_in(spawn(scale_to(1, 1.1f), rotate_to(1, 0))),
                  scale_to(0.1f, 1));
}

Ref<Sprite> ornament(const char* picture, bool mirrored, const Action& action) {
  auto sprite = Sprite::create(picture);
  sprite->set_flipped_x(mirrored);
  sprite->set_scale(0.5f);
  sprite->run(action);
  return sprite;
}

// The five lie 120 apart around the centre and shift by up to 75 sideways: the first, at -240,
// lands between -315 and -165, the second between -195 and -45, so neighbours can overlap.
std::vector<Point> get_random_points() {
  std::vector<Point> points;
  for (int i = 0; i < kFireworksPerBurst; ++i) {
    const Point scatter{random_int(-75, 75), random_int(-50, 50)};
    points.push_back(centre() + Point{-240 + 120 * i, 350} + scatter);
  }
  return points;
}

}  // namespace

void LYLevelUp::show_if_due(Node& parent) {
  const int level = player().getLevel();
  if (!player().is_level_up() || level <= kLastRewardedLevel) return;
  post(notification::kLevelChanged);
  parent.add(for_level(level), {.z = kDepth});
}

LYLevelUp::LYLevelUp(LevelUpInfo info)
    : ModalLayer(kVeil, kTouchPriority),
      info_(std::move(info)),
      back_(add(Layer::create())),
      middle_(add(Layer::create())),
      front_(add(Layer::create())),
      menu_(add(Menu::at_origin(menu_priority()))) {
  // show_firework dereferences the animation kept under this name, so it has to be stored before
  // the first burst.
  keep_animation(kFirework,
                 TKAppUtils::animationWithPics(
                     "pic/ui_component/liveup/firework/ui_firework_%d.png", 14, 1, 0.1f));
}

void LYLevelUp::on_enter() {
  // Entering again must not queue the steps a second time. The firework is the one repeating
  // schedule, so it still tells after the steps are done.
  if (is_scheduled(&LYLevelUp::show_firework)) return;
  after(0.1f, &LYLevelUp::show_step1);
  after(0.4f, &LYLevelUp::show_step2);
  after(0.9f, &LYLevelUp::show_step3);
  after(1.9f, &LYLevelUp::show_step4);
  // Uses number_ unchecked, so it has to stay later than step 2, which creates it.
  after(3.9f, &LYLevelUp::show_step5);
  every(3, &LYLevelUp::show_firework);
}

bool LYLevelUp::on_touch_began(const Touch&) {
  log_line("LYLevelUp::touch_began.");
  return true;
}

// Decides three things that must agree: the large panel, the text with its lowered button, and the
// reward layer opened on taking.
bool LYLevelUp::has_reward() const { return info_.level <= kLastRewardedLevel; }

void LYLevelUp::show_step1() {
  if (has_reward()) back_->add(Sprite::create(kLargePanel), {.at = centre()});
  middle_->add(Sprite::create("pic/ui_component/liveup/ui_badge.png"),
               {.at = centre() + kBadgeOffset});
  middle_->add(Sprite::create("pic/ui_component/liveup/ui_ribbon.png"),
               {.at = from_centre(0, 130)});
}

void LYLevelUp::show_step2() {
  middle_
      ->add(Sprite::create("pic/ui_component/liveup/ui_text_levelup.png"),
            {.at = from_centre(0, 165), .scale = 2})
      ->run(land());
  star_number_anim();
}

void LYLevelUp::star_number_anim() {
  const auto digits = StripLabel::create(std::to_string(info_.level),
                                         "pic/ui_component/liveup/ui_gold_number.png", {82, 120});
  number_ = middle_->add(digits, {.at = from_centre(0, 275), .anchor = kMiddle, .scale = 2});
  number_->run(land());
}

void LYLevelUp::show_step3() {
  const Point badge = centre() + kBadgeOffset;
  back_->add(turning_sprite("pic/ui_component/liveup/ui_light_1_1.png", 9), {.at = badge});
  back_->add(turning_sprite("pic/ui_component/liveup/ui_light_2_1.png", 3), {.at = badge});
  back_->add(turning_sprite("pic/ui_component/liveup/ui_rainbow.png", 4), {.at = badge, .z = 1})
      ->run(forever(sequence(fade_out(2), fade_in(2))));

  const char* stars = "pic/ui_component/liveup/ui_color_stars.png";
  back_->add(ornament(stars, false, unfurl()),
             {.at = from_centre(-60, 140), .z = 1, .anchor = kBottomRight, .rotation = 90});
  back_->add(ornament(stars, true, unfurl()),
             {.at = from_centre(60, 140), .z = 1, .anchor = kBottomLeft, .rotation = -90});
}

void LYLevelUp::show_step4() {
  const char* horn = "pic/ui_component/liveup/ui_horn.png";
  back_->add(ornament(horn, false, toot()),
             {.at = from_centre(-110, 235), .z = 1, .visible = false});
  back_->add(ornament(horn, true, toot()), {.at = from_centre(111, 235), .z = 1, .visible = false});
}

void LYLevelUp::show_step5() {
  // The landing begun at 0.4 s ended at 0.9 s, so the two scalings do not fight.
  number_->run(throb());
  Node* button =
      menu_->add(take_button(ui_label(info_.btn_text, 28), method(&LYLevelUp::on_btn_take_clicked)),
                 {.at = centre()});
  if (has_reward()) {
    add_text_panel();
    // For a panel 500 high the button sits 190 below the screen's centre, under the text.
    button->set_position(from_centre(0, -0.38f * picture(kSmallPanel).size().height));
  }
  front_
      ->add(Sprite::create("pic/ui_component/liveup/ui_text_energy_full.png"),
            {.at = from_centre(0, -190), .anchor = kBottomCentre})
      ->run(throb());
}

void LYLevelUp::add_text_panel() {
  Node* panel = front_->add(Sprite::create(kSmallPanel), {.at = centre()});
  TextStyle style = paragraph_style(26, {0.84 * panel->width(), 0.5 * panel->height()});
  style.outline = 0.5f;
  style.outline_colour = {0, 255, 0};
  panel->add(Label::create(info_.text, style), {.at = panel->size().at(0.5, 0.55)});
}

void LYLevelUp::show_firework() {
  const Action burst = ease_sine_out(animate(*kept_animation(kFirework)));
  // Each sprite waits up to 2 s unseen and removes itself after its burst; otherwise every round
  // would leave five more behind.
  for (const Point point : get_random_points()) {
    front_
        ->add(Sprite::create("pic/ui_component/liveup/firework/ui_firework_1.png"),
              {.at = point, .visible = false})
        ->run(sequence(wait(2 * random_unit()), show(), burst, remove_self()));
  }
}

void LYLevelUp::on_btn_take_clicked() {
  log_line("LYLevelUp::on_btn_take_clicked.");
  if (info_.level == kProfileFormLevel) {
    post(notification::kFillInProfile);
  } else if (has_reward()) {
    // Goes on the scene, not on this layer, so it outlives the removal below.
    running_scene()->add(LYLevelRewardLayer::create(info_.level), {.z = kRewardDepth});
  }
  remove_from_parent();
}

}  // namespace heartroom
