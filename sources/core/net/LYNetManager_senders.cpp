// The members of each command. What all requests share is in LYNetManager.cpp.
#include <json/value.h>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "core/net/secret_masking.h"

namespace heartroom {
namespace {

/// The user id of the commands that come before a login.
constexpr unsigned kNobody = 0;

// An empty list would give a JSON null, not an empty object, because a Json::Value turns into an
// object only when the first member is assigned. Members are kept sorted by name, so their order
// in the braces has no effect, and a repeated name would keep the last value.
JsonNode object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
  Json::Value data;
  for (const auto& [name, value] : members) data[name] = value;
  return JsonNode(std::move(data));
}

// Scoped enums do not convert to Json::Value by themselves. The underlying number is what goes
// out, so PrankKind::kPP is sent as 3.
template <typename Enum>
int number(Enum value) {
  return static_cast<int>(value);
}

}  // namespace

void LYNetManager::http_999_select_server(const std::string& token) {
  // Goes round send, because the token travels as it is and not inside JSON. The body ends in
  // "user_id=0&token=" and the token, with no data field.
  send_form(Command::kSelectServer, kNobody, "token", token);
}

void LYNetManager::http_900_login_to_server() {
  // The user id is 0 here; the account name alone tells the server who is asking.
  send(Command::kCheckAccount, kNobody, object({{"account", store().getStrUsr()}}));
}

void LYNetManager::http_901_get_manpets_status(unsigned user_id) {
  // One of the commands with an empty data value, and dropped when the user id is 0.
  send(Command::kCompanions, user_id);
}

void LYNetManager::http_902_unlock_manpet(unsigned user_id, int pet_id) {
  // Not held back for user id 0, unlike the list request 901, so the caller must pass a real id.
  send(Command::kUnlockCompanion, user_id, object({{"pet_id", pet_id}}));
}

void LYNetManager::http_903_get_manpet_info(unsigned user_id, int pet_id) {
  send(Command::kEnterRoom, user_id, object({{"pet_id", pet_id}}));
}

void LYNetManager::http_904_save_nickname(const std::string& nickname, int gender) {
  // The account comes from the data store and the net id from this object; only the nickname and
  // gender are the caller's.
  send(Command::kLogIn, kNobody,
       object({{"account", store().getStrUsr()},
               {"nickname", nickname},
               {"gender", gender},
               {"netid", net_id_}}));
}

void LYNetManager::http_905_relogin() {
  // The members of 904 without nickname and gender.
  send(Command::kLogInAgain, kNobody,
       object({{"account", store().getStrUsr()}, {"netid", net_id_}}));
}

void LYNetManager::http_906_registerUser(const std::string& custom_id, const std::string& account,
                                         const std::string& password) {
  // The user id is that of the session so far, or 0 when there is none; custom_id travels beside
  // the new account and password.
  send(Command::kRegister, store().getUser_id(),
       object({{"custom_id", custom_id}, {"account", account}, {"password", password}}));
}

void LYNetManager::http_907_login(const std::string& account, const std::string& password) {
  // Unlike 906 and 908, this sends no custom_id.
  send(Command::kAccountLogin, store().getUser_id(),
       object({{"account", account}, {"password", password}}));
}

void LYNetManager::http_908_shortcutLogin(const std::string& custom_id, const std::string& account,
                                          const std::string& password) {
  // The fixed mask is logged in place of custom_id, which must stay out of the log like the
  // password.
  log_line("http_908_shortcutLogin customID = %s", kMaskedSecret);
  send(Command::kGuestLogin, store().getUser_id(),
       object({{"custom_id", custom_id}, {"account", account}, {"password", password}}));
}

void LYNetManager::http_910_get_current_time() {
  // The token is read anew for each heartbeat, so a change in the data store takes effect with the
  // next one.
  send(Command::kHeartbeat, store().getUser_id(), object({{"token", store().heartbeat_token()}}));
}

void LYNetManager::http_911_get_system_bulletin(unsigned user_id, int type) {
  // Dropped when the user id is 0, so a bulletin can be asked for only after a login.
  send(Command::kBulletin, user_id, object({{"type", type}}));
}

void LYNetManager::http_912_guid(int cur_level) {
  // The level is sent as given, under the user id that the data store holds at that moment.
  send(Command::kTutorialStep, store().getUser_id(), object({{"cur_level", cur_level}}));
}

// Without members and not on the empty-data list, so the data value is a JSON null.
void LYNetManager::http_913_get_information() { send(Command::kProfile, store().getUser_id()); }

void LYNetManager::http_914_save_information(const ProfileForm& profile) {
  // The data store's static helper turns the form into the JSON members, so the names that the
  // server sees are defined there.
  send(Command::kSaveProfile, store().getUser_id(),
       LYDataManager::formate_push_information(profile));
}

void LYNetManager::http_915_tricky(unsigned user_id, const std::string& other_id, int pet_id) {
  // The same members as 916; only the command number tells the two apart.
  send(Command::kCleanAllPranks, user_id, object({{"other_id", other_id}, {"pet_id", pet_id}}));
}

void LYNetManager::http_916_tricky(unsigned user_id, const std::string& other_id, int pet_id) {
  send(Command::kRemovePrankCostume, user_id, object({{"other_id", other_id}, {"pet_id", pet_id}}));
}

// Needs no members, as the user id in the common part says who is buying.
void LYNetManager::http_101_buy_energy(unsigned user_id) { send(Command::kBuyEnergy, user_id); }

void LYNetManager::http_103_change_pet_name(unsigned user_id, const std::string& pet_name,
                                            int pet_id) {
  // Both members are needed: the name alone would not say which companion gets it.
  send(Command::kRenameCompanion, user_id, object({{"pet_name", pet_name}, {"pet_id", pet_id}}));
}

void LYNetManager::http_104_30Login_login(unsigned user_id, int day) {
  // The day is passed on unchecked, so choosing a valid one is up to the caller.
  send(Command::kSignIn, user_id, object({{"day", day}}));
}

// Data goes out as a JSON null, unlike the empty value of 101.
void LYNetManager::http_105_30Login_list(unsigned user_id) { send(Command::kSignInState, user_id); }

void LYNetManager::http_107_tricky(unsigned user_id, PrankKind type) {
  // The kind goes out as 1 to 4, matching the numbering of PrankKind.
  send(Command::kBuyPrank, user_id, object({{"type", number(type)}}));
}

void LYNetManager::http_109_30Login_Vip(unsigned user_id) { send(Command::kExtraSignIn, user_id); }

void LYNetManager::http_200_get_social_info(unsigned user_id) {
  // Data is an empty string here and for 204 and 206.
  send(Command::kOwnSocialRecord, user_id);
}

void LYNetManager::http_201_set_shower_pet(unsigned user_id, int pet_id) {
  send(Command::kShowCompanion, user_id, object({{"pet_id", pet_id}}));
}

void LYNetManager::http_202_random_stranger(unsigned user_id) {
  // Sends a JSON null, although the other list requests nearby, 204 and 206, send an empty value.
  send(Command::kStrangers, user_id);
}

void LYNetManager::http_203_search_other(unsigned user_id, const std::string& other_id) {
  // Player ids are strings in the members, while the user id of the common part is an unsigned
  // number.
  send(Command::kFindPlayer, user_id, object({{"other_id", other_id}}));
}

void LYNetManager::http_204_all_friends(unsigned user_id) { send(Command::kFriends, user_id); }

void LYNetManager::http_206_all_messages(unsigned user_id) { send(Command::kMessages, user_id); }

void LYNetManager::http_208_operate_message(unsigned user_id, unsigned msg_id,
                                            LYMESSAGE_OPERATION operation) {
  // msg_id picks the message and msg_opera says what to do with it, as the number of the enum
  // value.
  send(Command::kAnswerMessage, user_id,
       object({{"msg_id", msg_id}, {"msg_opera", number(operation)}}));
}

void LYNetManager::http_209_send_message(unsigned user_id, const std::string& other_id,
                                         LYMESSAGE_TYPE type) {
  // Addressed to a player by other_id; the message has no text member, only its type.
  send(Command::kSendMessage, user_id,
       object({{"other_id", other_id}, {"msg_type", number(type)}}));
}

void LYNetManager::http_210_flower_receive_reward(unsigned user_id) {
  // Refused for user id 0, as is 211. The two differ only in the command number.
  send(Command::kFlowersReceivedReward, user_id);
}

void LYNetManager::http_211_flower_send_reward(unsigned user_id) {
  send(Command::kFlowersSentReward, user_id);
}

void LYNetManager::http_220_get_friend_info(unsigned user_id, const std::string& other_id,
                                            int pet_id) {
  // other_id and pet_id together name the companion, since a pet_id alone does not say whose it
  // is.
  send(Command::kVisitFriend, user_id, object({{"other_id", other_id}, {"pet_id", pet_id}}));
}

void LYNetManager::http_221_play_other_live(unsigned user_id, const std::string& other_id,
                                            int pet_id, int live_id) {
  // The same three members go out again in 222 when the game ends, so the caller must keep them
  // until then.
  send(Command::kStartFriendGame, user_id,
       object({{"other_id", other_id}, {"pet_id", pet_id}, {"live_id", live_id}}));
}

void LYNetManager::http_222_complete_other_live(unsigned user_id, const std::string& other_id,
                                                int pet_id, int live_id) {
  send(Command::kFinishFriendGame, user_id,
       object({{"other_id", other_id}, {"pet_id", pet_id}, {"live_id", live_id}}));
}

void LYNetManager::http_227_tricky(unsigned user_id, const std::string& other_id, int pet_id,
                                   PrankKind type) {
  // Adds the kind to the members of 915 and 916, because it concerns one kind of prank and not all
  // of them.
  send(Command::kPlayPrank, user_id,
       object({{"other_id", other_id}, {"pet_id", pet_id}, {"type", number(type)}}));
}

void LYNetManager::http_228_tricky(unsigned user_id, const std::string& other_id, int pet_id,
                                   PrankKind type) {
  // The same members as 227, with the kind now naming the mark to clean.
  send(Command::kCleanPrankMark, user_id,
       object({{"other_id", other_id}, {"pet_id", pet_id}, {"type", number(type)}}));
}

void LYNetManager::http_229_search(unsigned user_id, const SearchForm& form) {
  // The form is turned into JSON by the data store's static helper, as in 914. With user id 0 it
  // is still converted, but send then drops the request.
  send(Command::kSearch, user_id, LYDataManager::formate_search(form));
}

void LYNetManager::http_230_get_paihang(unsigned user_id, RankingKind ranklist_type) {
  // The ranking is chosen by the number of the RankingKind value, so renumbering that enum would
  // change which list is asked for.
  send(Command::kRanking, user_id, object({{"ranklist_type", number(ranklist_type)}}));
}

void LYNetManager::http_231_color_score(unsigned user_id, unsigned max_game_fraction) {
  // The score is an unsigned number, so a negative one cannot be expressed.
  send(Command::kColourScore, user_id, object({{"max_game_fraction", max_game_fraction}}));
}

void LYNetManager::http_300_get_pet_story(unsigned user_id, int pet_id) {
  // Fetches the series of one companion; each companion needs its own request.
  send(Command::kStories, user_id, object({{"pet_id", pet_id}}));
}

void LYNetManager::http_301_buy_story(unsigned user_id, int pet_id, int story_id) {
  // 301 and 302 send the same members, and only the command number separates buying from starting.
  send(Command::kBuyStory, user_id, object({{"pet_id", pet_id}, {"story_id", story_id}}));
}

void LYNetManager::http_302_start_story(unsigned user_id, int pet_id, int story_id) {
  send(Command::kStartStory, user_id, object({{"pet_id", pet_id}, {"story_id", story_id}}));
}

void LYNetManager::http_303_commit_story(unsigned user_id, int pet_id, int story_id,
                                         const std::string& cg_key, int story_level) {
  // The key goes out as a JSON string even when it looks like a number, and kNoCgKey is sent as
  // "0" and not left out.
  send(Command::kFinishStory, user_id,
       object({{"pet_id", pet_id},
               {"story_id", story_id},
               {"cg_key", cg_key},
               {"story_level", story_level}}));
}

void LYNetManager::http_305_grow(unsigned user_id, unsigned pet_id, unsigned story_id) {
  // The ids are unsigned here and int in the other story commands; for ids from 0 up the JSON
  // digits are the same.
  send(Command::kStoryReward, user_id, object({{"pet_id", pet_id}, {"story_id", story_id}}));
}

void LYNetManager::http_306_pass_section(unsigned user_id, int pet_id, int story_id, int section,
                                         unsigned coin, unsigned gold, unsigned exp) {
  // The three amounts are the caller's and are sent for this one section, not as totals worked out
  // here.
  send(Command::kPassSection, user_id,
       object({{"pet_id", pet_id},
               {"story_id", story_id},
               {"section", section},
               {"coin", coin},
               {"gold", gold},
               {"exp", exp}}));
}

void LYNetManager::http_400_get_mails(unsigned user_id, MAIL_TYPE type) {
  // One request covers one type of mail, so showing several types takes several requests.
  send(Command::kMails, user_id, object({{"type", number(type)}}));
}

void LYNetManager::http_401_read_mail(unsigned user_id, unsigned mail_id) {
  // Reading and deleting, in 402, need only the mail's own id and not its type.
  send(Command::kReadMail, user_id, object({{"mail_id", mail_id}}));
}

void LYNetManager::http_402_delete_mail(unsigned user_id, unsigned mail_id) {
  send(Command::kDeleteMail, user_id, object({{"mail_id", mail_id}}));
}

void LYNetManager::http_403_send_zitiao(unsigned user_id, const std::string& other_id, int type,
                                        const std::string& content) {
  // The type is a plain int here, so it needs no conversion through number.
  send(Command::kSendNote, user_id,
       object({{"other_id", other_id}, {"type", type}, {"content", content}}));
}

void LYNetManager::http_404_send_suggest(unsigned user_id, const std::string& suggest) {
  send(Command::kFeedback, user_id, object({{"suggest", suggest}}));
}

void LYNetManager::http_501_start_live(unsigned user_id, int pet_id, int live_id) {
  // live_id names the game, and 502 must be given the same pair of ids.
  send(Command::kStartGame, user_id, object({{"pet_id", pet_id}, {"live_id", live_id}}));
}

void LYNetManager::http_502_accomplish_live(unsigned user_id, int pet_id, int live_id, bool succ) {
  // succ goes out as JSON true or false, not as 1 or 0.
  send(Command::kFinishGame, user_id,
       object({{"pet_id", pet_id}, {"live_id", live_id}, {"succ", succ}}));
}

void LYNetManager::http_600_get_achievements(unsigned user_id) {
  // An empty data value; 706, which also asks for a whole list, sends a JSON null.
  send(Command::kAchievements, user_id);
}

void LYNetManager::http_601_take_achievement(unsigned user_id, int achievement_id) {
  send(Command::kTakeAchievement, user_id, object({{"achievement_id", achievement_id}}));
}

void LYNetManager::http_701_take_task(unsigned user_id, int pet_id, int task_id) {
  // The companion is sent as well as the task, since each companion has a task list of its own.
  send(Command::kTakeTask, user_id, object({{"pet_id", pet_id}, {"task_id", task_id}}));
}

void LYNetManager::http_702_submit_task(unsigned user_id, int pet_id, int task_id) {
  // Carries no rating; it only names the task being handed in.
  send(Command::kSubmitTask, user_id, object({{"pet_id", pet_id}, {"task_id", task_id}}));
}

void LYNetManager::http_705_refresh_task(unsigned user_id, int pet_id) {
  send(Command::kRefreshTasks, user_id, object({{"pet_id", pet_id}}));
}

void LYNetManager::http_706_get_dailyMission_list(unsigned user_id) {
  send(Command::kDailyMissions, user_id);
}

void LYNetManager::http_707_get_take_dailyMission(unsigned user_id, int type, int mission_id) {
  // A mission is named by type and id together, so both must come from the same entry of the
  // mission list.
  send(Command::kTakeDailyReward, user_id, object({{"type", type}, {"mission_id", mission_id}}));
}

void LYNetManager::http_801_update_dress(unsigned user_id, int pet_id) {
  // The clothes are no argument: they are read from the data store at the time of the call, so its
  // current outfit must already be the one meant for pet_id. raw() gives the Json::Value that
  // object takes as a nested member.
  send(Command::kSaveOutfit, user_id,
       object({{"pet_id", pet_id}, {"clothes", store().format_current_clothes().raw()}}));
}

void LYNetManager::http_802_review_dress(unsigned user_id, int pet_id) {
  // Sends no clothes, unlike 801, so there is nothing to prepare in the data store.
  send(Command::kReviewOutfit, user_id, object({{"pet_id", pet_id}}));
}

void LYNetManager::http_804_change_pet_skin(unsigned user_id, int pet_id, int skin_id) {
  send(Command::kChangeSkin, user_id, object({{"pet_id", pet_id}, {"skin_id", skin_id}}));
}

void LYNetManager::http_1002_get_products(unsigned user_id) {
  // Has no members, so the data value is a JSON null.
  send(Command::kExchangeOffers, user_id);
}

void LYNetManager::http_1003_exchange_coin(unsigned user_id, int id) {
  // The offer is named by its id alone; no amount or price is sent.
  send(Command::kExchangeCoin, user_id, object({{"id", id}}));
}

}  // namespace heartroom
