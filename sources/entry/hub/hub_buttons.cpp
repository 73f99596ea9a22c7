/*
 * Builds three hub entries that carry live parts: the ranking button with its glint, the
 * neighbours' button with a lock or a glow, and the profile bar. The constructors set up the
 * looks; show_news() and show_progress() later refresh them from the store.
 */
#include "entry/hub/hub_buttons.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "utils/TKAppUtils.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kRankingGlintFrames = 8;
constexpr char kNeighbours[] = "pic/manLayer/m_haoyou.png";
constexpr char kDimNeighbours[] = "pic/manLayer/m_haoyou1.png";
constexpr Point kLockPlace{42, 54};
constexpr Point kProfileGroove{136, 24};
/// The photo is never saved, so it does not count.
constexpr int kProfileSections = 6;

}  // namespace

Ref<MenuItem> ranking_button(MenuItem::Tapped tapped) {
  // Loaded before make_glint() asks for frames by their bare names.
  load_sheet("pic/choose/c_paihang.plist");
  auto button = MenuItem::create("pic/choose/c_paihang_normail.png",
                                 "pic/choose/c_paihang_selected.png", std::move(tapped));
  button->add(make_glint("c_paihang%d.png", kRankingGlintFrames));
  return button;
}

NeighboursButton::NeighboursButton(Tapped tapped) {
  // Read once, so a button built below the minimum level stays locked until a new one is built.
  const bool open = player().getLevel() >= LYSocial::kMinimumLevel;
  set_normal_look(Sprite::create(open ? kNeighbours : kDimNeighbours));
  set_enabled(open);
  if (!open) {
    add(Sprite::create("pic/choose/c_haoyousuo.png"), {.at = kLockPlace});
    // Leaves glow_ null, which is how show_news() recognises a locked button.
    return;
  }
  set_selected_look(Sprite::create(kDimNeighbours));
  set_handler(std::move(tapped));
  glow_ = add(TKAppUtils::get_self_sprite(kNeighbours), {.visible = false});
  // The pulse runs from the start while hidden, so show_news() only has to switch visibility.
  glow_->run(TKAppUtils::pulsing_glow());
}

void NeighboursButton::show_news() {
  if (!glow_ || !store().getNews().contains(kSocialNews)) return;
  glow_->set_visible(store().getSocial().exist_unread_message() || store().news(kSocialNews) != 0);
}

ProfileBar::ProfileBar(Tapped tapped) {
  set_normal_look(Sprite::create("pic/choose/c_info_bg.png"));
  set_handler(std::move(tapped));
  bar_ = add(ProgressBar::create("pic/choose/c_info_bar.png"), {.at = kProfileGroove});
  label_ = add(ui_label("", 30), {.at = kProfileGroove});
  // Needs both bar_ and label_, so it comes last.
  show_progress();
}

void ProfileBar::show_progress() {
  const auto filled = std::ranges::count(store().getInformation().reward, 1);
  // Multiplied before the whole-number division: five filled sections give 500 / 6 = 83, where
  // dividing first would give 0.
  const int percent = static_cast<int>(filled * 100 / kProfileSections);
  bar_->set_percent(static_cast<float>(percent));
  label_->set_text(format("%d", percent));
}

}  // namespace heartroom
