/*
 * Sends the game server's commands and keeps the connection in use while the player is idle. The
 * senders only gather members and go through send or send_form to post_data, which hands the
 * outcome to the delegate. Address, session id and net id are state shared by the requests, so
 * they must be set before a command that carries them.
 */
#pragma once

#include <string>

#include "core/model/LYMailItem.h"
#include "core/model/LYMessageItem.h"
#include "core/model/LYPaihangItem.h"
#include "core/model/PrankCounts.h"
#include "core/model/Profile.h"
#include "core/net/Command.h"
#include "core/net/LYNetManagerDelegate.h"
#include "utils/prelude.h"

namespace heartroom {

/// The client of the game server: one sender per command, and the heartbeat.
///
/// A sender returns at once and shows nothing. Requests run side by side, and their replies reach
/// the data store in any order.
class LYNetManager : public Actor {
 public:
  static LYNetManager& get_instance();
  // The delegate is set here, so it is in place before any request can be made.
  LYNetManager() { init_net_manager(); }

  // Login, session and profile.
  void http_999_select_server(const std::string& token);
  // The account is read from the data store, so it must be there before this, 904 or 905 is
  // called.
  void http_900_login_to_server();
  void http_901_get_manpets_status(unsigned user_id);
  void http_902_unlock_manpet(unsigned user_id, int pet_id);
  void http_903_get_manpet_info(unsigned user_id, int pet_id);
  // The net id goes along as well, so setNet_id comes first; the same holds for 905.
  void http_904_save_nickname(const std::string& nickname, int gender);
  void http_905_relogin();
  // This, 907 and 908 take the user id from the data store and go out even while it is 0.
  void http_906_registerUser(const std::string& custom_id, const std::string& account,
                             const std::string& password);
  void http_907_login(const std::string& account, const std::string& password);
  void http_908_shortcutLogin(const std::string& custom_id, const std::string& account,
                              const std::string& password);
  // Takes no arguments because the idle count calls it too; the user id and token come from the
  // data store.
  void http_910_get_current_time();
  void http_911_get_system_bulletin(unsigned user_id, int type);
  void http_912_guid(int cur_level);
  void http_913_get_information();
  void http_914_save_information(const ProfileForm& profile);
  void http_915_tricky(unsigned user_id, const std::string& other_id, int pet_id);
  void http_916_tricky(unsigned user_id, const std::string& other_id, int pet_id);

  // The player.
  void http_101_buy_energy(unsigned user_id);
  // User id 0 drops this request, as it does 101, 104, 105 and 109, while 107 is sent all the
  // same.
  void http_103_change_pet_name(unsigned user_id, const std::string& pet_name, int pet_id);
  void http_104_30Login_login(unsigned user_id, int day);
  void http_105_30Login_list(unsigned user_id);
  void http_107_tricky(unsigned user_id, PrankKind type);
  void http_109_30Login_Vip(unsigned user_id);

  // Other players.
  void http_200_get_social_info(unsigned user_id);
  void http_201_set_shower_pet(unsigned user_id, int pet_id);
  void http_202_random_stranger(unsigned user_id);
  void http_203_search_other(unsigned user_id, const std::string& other_id);
  void http_204_all_friends(unsigned user_id);
  void http_206_all_messages(unsigned user_id);
  // The message is named by its own id, so the sender of the message is not needed.
  void http_208_operate_message(unsigned user_id, unsigned msg_id, LYMESSAGE_OPERATION operation);
  void http_209_send_message(unsigned user_id, const std::string& other_id, LYMESSAGE_TYPE type);
  void http_210_flower_receive_reward(unsigned user_id);
  void http_211_flower_send_reward(unsigned user_id);
  void http_220_get_friend_info(unsigned user_id, const std::string& other_id, int pet_id);
  void http_221_play_other_live(unsigned user_id, const std::string& other_id, int pet_id,
                                int live_id);
  // Carries no result, whereas 502 reports success or failure.
  void http_222_complete_other_live(unsigned user_id, const std::string& other_id, int pet_id,
                                    int live_id);
  void http_227_tricky(unsigned user_id, const std::string& other_id, int pet_id, PrankKind type);
  void http_228_tricky(unsigned user_id, const std::string& other_id, int pet_id, PrankKind type);
  // Dropped for user id 0, like 230 and 231.
  void http_229_search(unsigned user_id, const SearchForm& form);
  void http_230_get_paihang(unsigned user_id, RankingKind ranklist_type);
  void http_231_color_score(unsigned user_id, unsigned max_game_fraction);

  // Stories.
  void http_300_get_pet_story(unsigned user_id, int pet_id);
  void http_301_buy_story(unsigned user_id, int pet_id, int story_id);
  void http_302_start_story(unsigned user_id, int pet_id, int story_id);
  // An ending without a picture still needs a cg_key, which is kNoCgKey.
  void http_303_commit_story(unsigned user_id, int pet_id, int story_id, const std::string& cg_key,
                             int story_level);
  void http_305_grow(unsigned user_id, unsigned pet_id, unsigned story_id);
  void http_306_pass_section(unsigned user_id, int pet_id, int story_id, int section, unsigned coin,
                             unsigned gold, unsigned exp);

  // Mail, notes and feedback.
  void http_400_get_mails(unsigned user_id, MAIL_TYPE type);
  void http_401_read_mail(unsigned user_id, unsigned mail_id);
  void http_402_delete_mail(unsigned user_id, unsigned mail_id);
  void http_403_send_zitiao(unsigned user_id, const std::string& other_id, int type,
                            const std::string& content);
  void http_404_send_suggest(unsigned user_id, const std::string& suggest);

  // Mini-games, achievements, work tasks and daily missions.
  void http_501_start_live(unsigned user_id, int pet_id, int live_id);
  void http_502_accomplish_live(unsigned user_id, int pet_id, int live_id, bool succ);
  void http_600_get_achievements(unsigned user_id);
  void http_601_take_achievement(unsigned user_id, int achievement_id);
  void http_701_take_task(unsigned user_id, int pet_id, int task_id);
  void http_702_submit_task(unsigned user_id, int pet_id, int task_id);
  void http_705_refresh_task(unsigned user_id, int pet_id);
  void http_706_get_dailyMission_list(unsigned user_id);
  void http_707_get_take_dailyMission(unsigned user_id, int type, int mission_id);

  // Clothes and the exchange.
  void http_801_update_dress(unsigned user_id, int pet_id);
  void http_802_review_dress(unsigned user_id, int pet_id);
  void http_804_change_pet_skin(unsigned user_id, int pet_id, int skin_id);
  void http_1002_get_products(unsigned user_id);
  void http_1003_exchange_coin(unsigned user_id, int id);

  /// Posts a form body and restarts the idle count.
  void post_data(const std::string& body, const std::string& url);

  /// Starts the heartbeat, which speaks up whenever nothing else has been sent for a while.
  void start_tick();
  // On a quiet connection with the idle count at 0, the first heartbeat falls about 56 seconds
  // after this call: 6 of delay and 50 of idling.
  void start_tick_soon();
  /// Stops the heartbeat and cancels a start that is still pending.
  void stop_tick() { cancel_timers(); }
  // Touches only the count, so it neither starts nor stops the heartbeat.
  void reset_ticks() { idle_seconds_ = 0; }

  /// The number of the command that was sent last.
  const std::string& getRequest_tag() const { return request_tag_; }
  // Requests overlap, so when a reply arrives the tag may already name a later command than the
  // one being answered.
  void setRequest_tag(std::string tag) { request_tag_ = std::move(tag); }
  int getReconnect_times() const { return reconnect_times_; }
  // The next command sent sets this back to 0, and a heartbeat counts as one.
  void setReconnect_times(int times) { reconnect_times_ = times; }
  /// The address that every request goes to.
  const std::string& getIp_port() const { return ip_port_; }
  const std::string& get_ip_port() const { return ip_port_; }
  // Needed before the first command, since the address starts empty and is passed on as it is. A
  // later change affects only requests made after it.
  void setIp_port(std::string address) { ip_port_ = std::move(address); }
  int getNet_id() const { return net_id_; }
  // Read when 904 or 905 is sent; the other commands do not carry it.
  void setNet_id(int id) { net_id_ = id; }
  const std::string& getSessionID() const { return session_id_; }
  // Goes into the body of each command from then on, including 999, and is empty until set.
  void setSessionID(std::string id) { session_id_ = std::move(id); }

 private:
  void init_net_manager();
  // Leaving out data passes a null value, which goes out as an empty string or a JSON null
  // depending on the command.
  void send(Command command, unsigned user_id, const JsonNode& data = {});
  // Builds the body that the commands share; name and value form its last field, which is "data"
  // for all but 999.
  void send_form(Command command, unsigned user_id, const char* name, const std::string& value);
  // Runs once a frame after start_tick, with the seconds to add.
  void count_idle_time(float seconds);

  std::string request_tag_;
  int reconnect_times_ = 0;
  std::string ip_port_;
  int net_id_ = 0;
  std::string session_id_;
  // Points at the shared data store and is not owned here.
  LYNetManagerDelegate* delegate_ = nullptr;
  // Seconds counted since the last post. stop_tick leaves it as it is, so a restarted heartbeat
  // goes on from the old count unless something was posted in between.
  float idle_seconds_ = 0;
};

inline LYNetManager& net() { return LYNetManager::get_instance(); }

}  // namespace heartroom
