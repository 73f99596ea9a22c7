/*
 * Runs the login as a chain of requests linked by reply observers. start observes the login reply
 * and sends the name and gender; that reply calls go_on, which drops the old observer, observes
 * the next step's reply and sends its request. When no steps remain, the hub replaces the current
 * scene. Progress is kept in the observer's callback, as the span of steps still to go.
 */
#include "entry/login/LoginChain.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "entry/hub/LYChooseLayer.h"
#include "widgets/GWLoading.h"

namespace heartroom {

struct LoginChain::Step {
  Command command;
  void (*send)();
  bool only_for_new_players = false;
};

// A returning player goes through the same login request, with an empty nickname and gender 0.
void LoginChain::start_for_returning_player() { start("", 0, false); }

void LoginChain::start_for_new_player(const std::string& nickname, int gender) {
  start(nickname, gender, true);
}

void LoginChain::start(const std::string& nickname, int gender, bool is_new) {
  static constexpr int kAnnouncements = 1;
  // The table is static because the callbacks hold spans into it long after start has returned.
  static constexpr Step kStepsAfterLogin[] = {
      {Command::kBulletin, [] { net().http_911_get_system_bulletin(user_id(), kAnnouncements); },
       true},
      {Command::kMails, [] { net().http_400_get_mails(user_id(), MAIL_TYPE::kMail); }},
      {Command::kMessages, [] { net().http_206_all_messages(user_id()); }},
      {Command::kAchievements, [] { net().http_600_get_achievements(user_id()); }},
      {Command::kCompanions, [] { net().http_901_get_manpets_status(user_id()); }},
      {Command::kDailyMissions, [] { net().http_706_get_dailyMission_list(user_id()); }},
  };

  // A new start drops the observer left by an unfinished run, so that run cannot advance beside
  // this one.
  stop_observing_all();
  observe(reply_notification(Command::kLogIn), [this, is_new] { go_on(kStepsAfterLogin, is_new); });
  GWLoading::showLoading();
  net().http_904_save_nickname(nickname, gender);
}

void LoginChain::go_on(std::span<const Step> steps, bool is_new) {
  stop_observing_all();
  // A late answer to the server selection may have taken the indicator away.
  if (!GWLoading::isLoading()) GWLoading::showLoading();
  if (steps.empty()) return show_choose_scene();

  const Step& step = steps.front();
  const auto rest = steps.subspan(1);
  // For a returning player the login reply thus leads past kBulletin straight to kMails.
  if (step.only_for_new_players && !is_new) return go_on(rest, is_new);
  observe(reply_notification(step.command), [this, rest, is_new] { go_on(rest, is_new); });
  step.send();
}

void LoginChain::show_choose_scene() {
  director().replace(LYChooseLayer::scene(), Transition::cross_fade(0.3f));
}

}  // namespace heartroom
