/*
 * Moves the result of a successful reply into the data store and then tells the screens about it.
 * A constant table, kReplyCases, holds one row per command: up to three update functions and one
 * announcer. handle_result finds the row, runs its updates from left to right and calls the
 * announcer last, so whoever hears the notification reads a store that is already up to date.
 * Updates take the whole result and pick out their own fields, which lets rows share them. Some of
 * them read what an earlier one wrote, above all the current companion's id, so their order
 * matters.
 */
#include "core/net/reply_handlers.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "core/net/reply_notices.h"
#include "core/notification_names.h"
#include "utils/TKResourceLoader.h"

namespace heartroom {
namespace {

using enum Command;
using Result = const JsonNode&;

constexpr int kEnergyPerAnsweredMessage = 2;

// Updates of the data store. A reply runs up to three of them, in order.

void base_info(Result result) { player().update_with_json(result["base_info"]); }
void news(Result result) { store().update_news(result["news"]); }
void clock_time(Result result) { store().update_now_time(result["now_time"]); }
void clothes(Result result) { store().getClothes().update_with_json(result["clothes"]); }
void skins(Result result) { store().getSkins().update_skins(result["skins"]); }
void energy_offer(Result result) { store().getEnergy_buy().init_with_json(result["energy_buy"]); }
void pranks_left(Result result) { store().getTrickyItem().config_static_index_with_json(result); }

void sign_in_state(Result result) {
  store().getDic_login() = {result["sign_in_count"].as_int(), result["is_can_sign_in"].as_bool(),
                            result["month"].as_text()};
}

void own_record(Result result) { store().getSocial().init_shower_with_json(result); }
// Some replies hold the record at the top level and others under "shower"; this unwraps the second
// shape and reuses own_record. wrapped_achievements does the same for "achievement".
void wrapped_own_record(Result result) { own_record(result["shower"]); }
void strangers(Result result) { store().getSocial().init_strangers_with_json(result); }
void found_player(Result result) { store().getSocial().init_finder_with_json(result); }
void friends(Result result) { store().getSocial().init_friends_with_json(result); }
void messages(Result result) { store().getSocial().init_msgs_with_json(result); }
void ranking(Result result) { store().config_paihang_info(result["ranklist"]); }

// Takes nothing from the reply: the energy is added here. The old amount is capped before the
// addition, so the sum cannot pass kMaxEnergy. If the maximum were 100, then 99 would be lowered
// to 98 and end at 100, while 50 would become 52.
void energy_for_answer(Result) {
  const int energy = std::min(player().getEnergy(), kMaxEnergy - kEnergyPerAnsweredMessage);
  player().setEnergy(energy + kEnergyPerAnsweredMessage);
}

// The reply names the message type and the other player itself, so nothing about the request has
// to be remembered until it arrives.
void sent_message(Result result) {
  store().getSocial().getShower()->handle_message_operation(
      static_cast<LYMESSAGE_TYPE>(result["msg_type"].as_int()), result["other_id"].as_text());
}

void visited_friend(Result result) {
  store().getFriend_ID().init_with_json(result);
  store().getFriend_ID().description();
}

void search_result(Result result) {
  log_line("search 229 callback");
  store().getSocial().srearch_result_with_json(result["search_result"]);
}

// The stories are keyed by companion id written as text, so for id 7 this reads result["7"]. The
// id comes from the store and not from the reply: it is the companion who is current when the
// reply arrives.
void stories(Result result) {
  const int pet = store().get_current_manpet_id();
  store().getStory().update_pet_stories(pet, result[std::to_string(pet)]);
}

void bought_story(Result result) { store().getStory().buy_story(result["story_id"].as_int()); }

void unlocked_picture(Result result) {
  store().getStory().unlock_cg(result["pet_id"].as_int(), result["story_id"].as_int(),
                               result["cg_key"].as_text());
}

void mails(Result result) { store().config_mails_info(result); }
void read_mail(Result result) { store().update_mail_status(result["mail_id"].as_unsigned()); }
void deleted_mail(Result result) { store().delete_mail(result["mail_id"].as_unsigned()); }
// Takes the diamonds alone out of base_info and leaves the player's other values as they are,
// unlike base_info().
void diamonds(Result result) { player().setGold(result["base_info"]["gold"].as_unsigned()); }

// The lives are filed under the store's current companion, because the id is not read from the
// reply. An update that changes the companion has to run before this one, as in room().
void lives(Result result) {
  store().getLives().update_pet_lives(store().get_current_manpet_id(), result["lives"]);
}

void pet_info(Result result) {
  store().getManpets().update_pet_info(result["pet_info"]["pet_id"].as_int(), result["pet_info"]);
}

// Makes the companion in the reply the current one and then stores his details. pet_info alone
// updates a companion without selecting him.
void current_pet(Result result) {
  store().getManpets().setCurrent_manpet_id(result["pet_info"]["pet_id"].as_int());
  pet_info(result);
}

void pet_states(Result result) { store().getManpets().update_manpets_status(result["status"]); }

// Ignores the reply and loads the fixed companion data from the packaged file "config/pet".
void pet_table(Result) {
  store().getManpets().config_static_with_json(packaged_json("config/pet"));
}

void achievements(Result result) { store().getAchievements().update_with_json(result); }
void wrapped_achievements(Result result) { achievements(result["achievement"]); }

void tasks(Result result) {
  store().getTasks().init_pet_tasks_with_template_and_dynamic(store().get_current_manpet_id(),
                                                              result["tasks"]);
}

void task_rewards(Result result) {
  const JsonNode rewards = result["task_rewards"];
  store().setTask_rewards({static_cast<TaskStatus>(rewards["status"].as_int()),
                           rewards["coin"].as_int(), rewards["exp"].as_int(),
                           rewards["mood"].as_int()});
}

void daily_missions(Result result) {
  store().getDaily().init_with_json(result);
  store().getDaily().description();
}

// Shared by taken_quiz_reward and with_mission_id, so that the stored state and the announced id
// agree on whether a reward was the quiz's.
bool is_quiz_reward(Result result) { return result["type"].as_int() == kClaimQuizReward; }

void taken_quiz_reward(Result result) {
  if (is_quiz_reward(result)) store().getDaily().setQuestionState(RewardState::kTaken);
}

// Only the local copy loses its suit before it is stored for the review; the player's own clothes
// are not touched.
void saved_look(Result result) {
  Outfit look(result["clothes"].as_ints());
  look.take_off(Clothes_Type::kSuit);
  store().setReviewTemp(look);
}

// current_pet has to come before tasks, lives and initialize_clothes_temp, since these three work
// on the store's current companion. Run earlier, they would file the new room's data under the
// companion of the previous one. The current task id is reset before the new tasks are read.
void room(Result result) {
  store().setClothes_Flag(result["clothes_flag"].as_int());
  store().config_zg_info(result["recv_xiuru_time"]);
  current_pet(result);
  store().setCurrent_task_id(0);
  tasks(result);
  lives(result);
  store().initialize_clothes_temp(store().get_current_manpet_id());
}

void session(Result result) {
  store().setUser_id(result["user_id"].as_unsigned());
  net().setSessionID(result["session_id"].as_text());
}

// Bundles several updates into one, because a row has room for three and the login needs more. The
// energy countdown is seeded last, after the player's values and the energy offer are in the
// store.
void belongings(Result result) {
  base_info(result);
  clothes(result);
  skins(result);
  energy_offer(result);
  store().seed_energy_countdown();
}

void heartbeat(Result result) {
  store().set_heartbeat_token(result["token"].as_text());
  store().setTick_interval(result["tick"].as_float());
  store().update_now_time(result);
}

void bulletin(Result result) {
  store().getBulletin().init_bulletins_with_json(result["announcement"]);
}

void profile(Result result) { store().config_information(result); }

void game_server(Result result) {
  net().setIp_port(result["ip_port"].as_text());
  log_line("new ip port ===== %s", net().getIp_port().c_str());
  net().setNet_id(result["netid"].as_int());
}

void exchange_offers(Result result) {
  // Starts again from an empty record, so that no offer of an earlier reply is left beside the new
  // ones.
  store().getRechargeData() = {};
  store().getRechargeData().configWithJson(result);
}

// Announcements. `name` is the command's own notification.

using Name = const std::string&;

void plainly(Name name, Result) { post(name); }
void silently(Name, Result) {}
void with_sign_in_count(Name name, Result result) { post(name, result["sign_in_count"].as_int()); }
void with_story_id(Name name, Result result) { post(name, result["story_id"].as_int()); }
// The flag is true for a known player and is negated here, because listeners expect 1 for a new
// one.
void with_newcomer_flag(Name name, Result result) { post(name, !result["user_flag"].as_bool()); }

void with_mission_id(Name name, Result result) {
  post(name, is_quiz_reward(result) ? 0 : result["task_id"].as_int());
}

// The experience gained is the reply's total less the stored one: with 120 stored and 150 in the
// reply it is 30. This works only while the store still holds the old total, so the row for
// kFinishStory must not run base_info, which would turn the difference into 0. The subtraction is
// unsigned, and the cast to int turns a wrapped result back into a small negative number.
void with_story_ending(Name name, Result result) {
  const unsigned gained = result["base_info"]["exp"].as_unsigned() - player().getExp();
  post_object(name, StoryEnding{result["pet_id"].as_int(), result["story_id"].as_int(),
                                result["cg_key"].as_text(), static_cast<int>(gained)});
}

void with_story_reward(Name name, Result result) {
  post_object(name, StoryReward{result["reward_type"].as_int(), result["reward_num"].as_int(),
                                result["type"].as_int()});
}

void with_whole_result(Name name, Result result) {
  post_object(name, TKResourceLoader::get_instance().dictionary_with_json(result));
}

// Listeners hear of the login before the regular tick is set going. finish_relogin ends here too,
// under its own notification name.
void finish_login(Name name, Result) {
  post(name);
  net().start_tick_soon();
}

// Checks the reply before using it, which an update cannot do, as updates have no way to stop the
// announcement. Without a base_info object it posts an error in place of the relogin and starts no
// tick. By then the session update has already stored the user id and session id. The command's
// own notification name is left unused; kHttpRelogin is posted instead.
void finish_relogin(Name, Result result) {
  if (!result["base_info"].is_object()) {
    post(notification::kHttpError, kUnknownErrorStatus);
    return;
  }
  base_info(result);
  clothes(result);
  finish_login(notification::kHttpRelogin, result);
}

// Update slots that a row leaves out are null and are skipped, and a missing announcer means
// plainly. So {kFeedback} changes nothing in the store and just posts its notification.
struct ReplyCase {
  Command command;
  std::array<void (*)(Result), 3> updates{};
  void (*announce)(Name, Result) = plainly;
};

// Being listed here is what makes a command known, so a new command needs a row before its reply
// can be handled. Keep one row per command, as the search stops at the first match. For kReadMail
// the row runs base_info, then read_mail, and then posts the plain notification.
constexpr ReplyCase kReplyCases[] = {
    {kBuyEnergy, {base_info, energy_offer}},
    {kRenameCompanion, {base_info}},
    {kSignIn, {base_info}},
    {kSignInState, {sign_in_state}},
    {kBuyPrank, {base_info, pranks_left}},
    {kExtraSignIn, {base_info}, with_sign_in_count},
    {kOwnSocialRecord, {own_record}},
    {kShowCompanion, {own_record}},
    {kStrangers, {strangers}},
    {kFindPlayer, {found_player}},
    {kFriends, {friends}},
    {kMessages, {messages}},
    {kAnswerMessage, {messages, energy_for_answer}},
    {kSendMessage, {sent_message}},
    {kFlowersReceivedReward, {base_info}},
    {kFlowersSentReward, {base_info}},
    {kVisitFriend, {visited_friend, clock_time}},
    {kStartFriendGame, {wrapped_own_record}},
    {kFinishFriendGame, {base_info}},
    {kPlayPrank, {base_info, pranks_left}},
    {kCleanPrankMark, {base_info}},
    {kSearch, {search_result}},
    {kRanking, {ranking, base_info}},
    {kColourScore},
    {kStories, {stories}},
    {kBuyStory, {base_info, bought_story}, with_story_id},
    {kStartStory, {base_info}, with_story_id},
    {kFinishStory, {unlocked_picture}, with_story_ending},
    {kStoryReward, {base_info}, with_story_reward},
    {kPassSection, {base_info}, with_whole_result},
    {kMails, {mails}},
    {kReadMail, {base_info, read_mail}},
    {kDeleteMail, {deleted_mail}},
    {kSendNote, {diamonds}},
    {kFeedback},
    {kStartGame, {lives, base_info}},
    {kFinishGame, {base_info, lives, pet_info}},
    {kAchievements, {achievements}},
    {kTakeAchievement, {wrapped_achievements, base_info}},
    {kTakeTask, {base_info, tasks}},
    {kSubmitTask, {tasks, base_info, task_rewards}},
    {kRefreshTasks, {base_info, tasks, current_pet}},
    {kDailyMissions, {daily_missions}},
    {kTakeDailyReward, {base_info, taken_quiz_reward}, with_mission_id},
    {kSaveOutfit, {base_info}},
    {kReviewOutfit, {saved_look}, silently},
    {kChangeSkin, {base_info, skins}},
    {kCheckAccount, {}, with_newcomer_flag},
    {kCompanions, {news, pet_states, pet_table}},
    {kUnlockCompanion, {news, pet_states, base_info}},
    {kEnterRoom, {clock_time, news, room}},
    {kLogIn, {session, news, belongings}, finish_login},
    {kLogInAgain, {session}, finish_relogin},
    {kRegister},
    {kAccountLogin},
    {kGuestLogin},
    {kHeartbeat, {heartbeat, news}},
    {kBulletin, {bulletin}},
    {kTutorialStep, {base_info}},
    {kProfile, {profile}},
    {kSaveProfile, {base_info}},
    {kCleanAllPranks, {base_info}},
    {kRemovePrankCostume, {base_info}},
    {kSelectServer, {game_server}},
    {kExchangeOffers, {exchange_offers}},
    {kExchangeCoin, {base_info}},
};

// Gives the end of the table when no row matches, and that pointer must not be dereferenced.
const ReplyCase* find_case(Command command) {
  return std::ranges::find(kReplyCases, command, &ReplyCase::command);
}

}  // namespace

// Numbers from outside should pass this check before they reach handle_result; one without a row
// gives false.
bool is_known_command(int number) {
  return find_case(static_cast<Command>(number)) != std::end(kReplyCases);
}

void handle_result(Command command, const JsonNode& result) {
  // Dereferences without a check, which is why the command must be a known one.
  const ReplyCase& reply = *find_case(command);
  for (const auto update : reply.updates) {
    if (update) update(result);
  }
  reply.announce(reply_notification(command), result);
}

}  // namespace heartroom
