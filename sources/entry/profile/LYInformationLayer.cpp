/*
 * Builds the profile popup and carries a save from the form to the server and back. The
 * constructor lays out the sections from the stored profile, and each section that can be saved is
 * kept as a pointer so that it can later add its part to one ProfileForm. Saving first ends any
 * typing, then gathers and sends the form, keeping a copy in last_saved_. The reply handler reads
 * that copy to decide which rewards to tick, so the copy must be set before the request goes out.
 */
#include "entry/profile/LYInformationLayer.h"

#include <array>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "entry/LYBaseScene.h"
#include "entry/captioned_button.h"
#include "entry/profile/BirthdayField.h"
#include "entry/profile/DescriptionField.h"
#include "entry/profile/IdealTypeField.h"
#include "entry/profile/MarriageField.h"
#include "entry/profile/MeasureFields.h"
#include "entry/profile/PhotoField.h"
#include "entry/top_bar/screen_edges.h"
#include "platform/ui/NineSlice.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr Colour kVeil{0, 0, 0, 100};
constexpr Size kBoardSize{610, 920};
constexpr float kBoardY = 550;
constexpr float kSaveButtonY = 56;
constexpr int kDropDownDepth = 4;

// The sections: photo, area, height and weight, birthday, marriage, ideal type, description.
constexpr int kSections = 7;
constexpr float kRewardX = 552;
// Indexed by section, in the same order as filled_sections and the stored reward list; reordering
// one means reordering all. Only the birthday's prize departs from the default scale, at 0.7.
constexpr struct {
  float y;
  float prize_scale = 0.8f;
} kRewards[kSections] = {{856}, {750}, {645}, {530, 0.7f}, {440}, {320}, {114}};
constexpr int kFirstRewardTag = 2001;
constexpr int kTickTag = 1;

// A section counts only when all its parts are there: a height without a weight leaves the third
// entry false, and a birthday needs its age and star sign too.
std::array<bool, kSections> filled_sections(const ProfileForm& form) {
  return {form.photo.has_value(),        form.area.has_value(),
          form.height && form.weight,    form.birthday && form.age && form.constellation,
          form.marriage.has_value(),     form.ideal_type.has_value(),
          form.personal_desc.has_value()};
}

}  // namespace

LYInformationLayer::LYInformationLayer() {
  set_fill(kVeil);
  initView(store().getInformation());
  // The layer takes every touch and swallows it, so it listens at -258, one step from the
  // controls' -259, to let the form's own buttons go first.
  listen_for_touches(kProfileControlsPriority + 1, Touches::kSwallow);
}

void LYInformationLayer::initView(const Profile& stored) {
  board_ = add(NineSlice::create("pic/daily/r_bg.png", kBoardSize), {.at = {centre().x, kBoardY}});
  board_->add(Sprite::create("pic/information/register_title.png"),
              {.at = kBoardSize.at(0.5, 1.03)});
  board_->add(make<PhotoField>());
  // The lists open downwards over the sections below, so this field sits above its siblings and
  // the reward icons, which are at depth 1.
  measures_ = board_->add(make<MeasureFields>(stored), {.z = kDropDownDepth});
  birthday_ = board_->add(make<BirthdayField>(stored));
  marriage_ = board_->add(make<MarriageField>(stored));
  ideal_types_ = board_->add(make<IdealTypeField>(stored));
  description_ = board_->add(make<DescriptionField>(stored, kBoardSize));
  add_reward_icons(stored);
  add_buttons();
}

void LYInformationLayer::add_reward_icons(const Profile& stored) {
  for (int section = 0; section < kSections; ++section) {
    const auto [y, prize_scale] = kRewards[section];
    Sprite* icon = board_->add(Sprite::create("pic/information/register_reward_bg.png"),
                               {.at = {kRewardX, y}, .z = 1, .tag = kFirstRewardTag + section});
    const Point middle = icon->size().centre();
    icon->add(Sprite::create(profile_choice("reward", section + 1)),
              {.at = middle, .scale = prize_scale});
    icon->add(Sprite::create("pic/information/register_reward_top.png"), {.at = middle});
    // The icon has to be on the board under its tag by now, because tick_section finds it there.
    // The stored list may be shorter than the sections; those past its end stay unticked.
    if (section < std::ssize(stored.reward) && stored.reward[section] != 0) tick_section(section);
  }
}

void LYInformationLayer::add_buttons() {
  Menu* menu = add(Menu::at_origin(kProfileControlsPriority));
  menu->add(captioned_button(kTakeButton, "保 存", 36, method(&LYInformationLayer::saveCallback)),
            {.at = {centre().x, kSaveButtonY}});
  menu->add(back_button(method(&LYInformationLayer::closeCallback)), {.at = back_button_place()});
}

void LYInformationLayer::on_enter() {
  on_reply(Command::kSaveProfile, &LYInformationLayer::notification_914_callback);
}

void LYInformationLayer::tick_section(int section) {
  Node* icon = board_->child(kFirstRewardTag + section);
  // A section can be reached twice, from the stored profile and again after each save, so an
  // existing tick is left alone.
  if (icon->child(kTickTag)) return;
  icon->add(Sprite::create("pic/ui_component/liveup/ui_right.png"),
            {.at = icon->size().centre(), .tag = kTickTag});
}

void LYInformationLayer::saveCallback() {
  log_line("saveCallback");
  // A tap on this button leaves the keyboard open, so what is being typed is still unchecked.
  description_->finish_typing();
  // A rejected birthday stops the whole save; the field has already told the player.
  if (!birthday_->finish_typing()) return;

  ProfileForm form;
  measures_->write_to(form);
  birthday_->write_to(form);
  marriage_->write_to(form);
  ideal_types_->write_to(form);
  description_->write_to(form);
  // With nothing filled in there is no request, and so no loading sign that would wait for a
  // reply.
  if (form.empty()) return;
  last_saved_ = form;
  GWLoading::showLoading();
  net().http_914_save_information(form);
}

void LYInformationLayer::notification_914_callback() {
  if (!store().getInGame()) {
    // The popup's screen is taken to be the scene's first child; the cast gives null for any other
    // kind of node, and the refresh is then skipped.
    Node* underneath = running_scene()->children().front();
    if (auto* screen = dynamic_cast<LYBaseScene*>(underneath)) screen->update_display();
  }
  const auto filled = filled_sections(last_saved_);
  for (int section = 0; section < kSections; ++section) {
    if (filled[section]) tick_section(section);
  }
  net().http_913_get_information();
}

}  // namespace heartroom
