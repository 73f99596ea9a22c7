/*
 * Provides the mail and achievement entries and decides when they light up. Two sources in the
 * store count: the news flags and the lists of mails and achievements. Requesting either list
 * clears its news flag first. The marker and the trophy do not watch the store, so the screen has
 * to call their show methods after a change.
 */
#include "entry/news_badges.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "utils/TKAppUtils.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr char kBareDoily[] = "m_jiangli_0.png";
constexpr char kTrophy[] = "m_jiangli_1.png";
constexpr char kTiltedTrophy[] = "m_jiangli_2.png";

// `frames` is a pattern such as "m_jiangli_%d.png"; filled in with 1 it also names the picture the
// sprite starts with. Three frames of 0.2 seconds play, then the sprite rests for `rest_seconds`;
// a rest of 0 makes the loop continuous.
void add_trophy_animation(Node& parent, const char* frames, float rest_seconds) {
  constexpr int kFrameCount = 3;
  constexpr float kFrameSeconds = 0.2f;
  const Animation animation = TKAppUtils::animationWithFrame(frames, kFrameCount, 1, kFrameSeconds);
  parent.add(Sprite::from_sheet(format(frames, 1)))
      ->run(forever(sequence(animate(animation), wait(rest_seconds))));
}

}  // namespace

Ref<MenuItem> mail_button() {
  return MenuItem::create("pic/manLayer/m_xinxiang.png", "pic/manLayer/m_xinxiang1.png", [] {
    store().clear_news(kMailNews);
    GWLoading::showLoading();
    net().http_400_get_mails(user_id(), MAIL_TYPE::kMail);
  });
}

MailMarker::MailMarker() {
  set_picture("pic/email/e_new_status.png");
  set_visible(false);
  // The pulse runs from construction on, even while hidden; the show methods merely switch the
  // visibility.
  run(forever(sequence(scale_to(0.3f, 1.3f), scale_to(0.3f, 1.0f))));
}

void MailMarker::show_news() {
  set_visible(store().exist_unread_mail() || store().news(kMailNews) == 1);
}

void MailMarker::show_unread() { set_visible(store().exist_unread_mail()); }

void request_achievements() {
  store().clear_news(kAchievementNews);
  GWLoading::showLoading();
  net().http_600_get_achievements(user_id());
}

AchievementsButton::AchievementsButton(int opening_level, Tapped tapped) {
  load_sheet("pic/manLayer/m_chengjiu_map.plist");
  // The level is read once, here. A button built below the opening level gets no handler and keeps
  // animations_ null, which show_news takes as the sign to leave it alone.
  const bool open = player().getLevel() >= opening_level;
  set_normal_look(Sprite::from_sheet(open ? kTrophy : kTiltedTrophy));
  set_enabled(open);
  if (!open) return;

  set_selected_look(Sprite::from_sheet(kTiltedTrophy));
  set_handler(std::move(tapped));
  animations_ = add(Node::create(), {.at = size().centre(), .z = 1, .visible = false});
  add_trophy_animation(*animations_, "m_jiangli_%d.png", 0.6f);
  add_trophy_animation(*animations_, "m_jiangli_xx_%d.png", 0);
}

void AchievementsButton::show_news() {
  if (!animations_ || !store().getNews().contains(kAchievementNews)) return;
  const bool waiting =
      store().getAchievements().exist_untake_achievement() || store().news(kAchievementNews) == 1;
  animations_->set_visible(waiting);
  // While the animated trophy plays on top, the still picture beneath is the doily without a
  // trophy, so that two trophies do not overlap.
  set_normal_look(Sprite::from_sheet(waiting ? kBareDoily : kTrophy));
}

}  // namespace heartroom
