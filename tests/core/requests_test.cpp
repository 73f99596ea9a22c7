/*
 * Checks the text of outgoing requests, which of them are held back without a user id, where they
 * are sent, and what the log shows of them. One table of cases pairs a call with the data it must
 * produce, and two tests walk through it with different user ids. The fake wire records requests
 * and hands out their completions, so a test can answer a request and watch the effect on the
 * next. The last tests look for secrets in the log and feed malformed text straight to the masking
 * function.
 */
#include <set>

#include "core/build_settings.h"
#include "core/net/secret_masking.h"
#include "tests/core/CoreFixture.h"

namespace heartroom {
namespace {

// Above 2147483647, the largest signed 32-bit number, so an id formatted as signed would come out
// negative.
constexpr unsigned kArgument = 4000000000;
// Differs from kArgument so that the body reveals whether a sender used the id it was passed or
// the one in the store.
constexpr unsigned kStored = 77;

// One call and the data it must send. The call takes the user id as a parameter so that the same
// table can be run with a real id and with 0.
struct RequestCase {
  int command;
  std::function<void(unsigned user)> send;
  /// The data value without its line feed.
  std::string data;
  // Rows for senders without a user parameter override this, with kStored where the id comes from
  // the store and with 0 where the request goes out without one.
  unsigned user_id = kArgument;
};

// Binds all arguments but the user id, which is filled in when the case runs. Parameters and
// arguments are separate packs, so an argument may convert to the parameter type at the call, such
// as a literal to a string. The capture is by value because the case outlives this function's
// arguments.
template <class... Parameters, class... Arguments>
auto with_user(void (LYNetManager::*sender)(unsigned, Parameters...), Arguments... arguments) {
  return [=](unsigned user) { (net().*sender)(user, arguments...); };
}

// Accepts a user id and ignores it, which lets senders without that parameter share the type of
// RequestCase::send.
template <class... Parameters, class... Arguments>
auto plain(void (LYNetManager::*sender)(Parameters...), Arguments... arguments) {
  return [=](unsigned) { (net().*sender)(arguments...); };
}

std::vector<RequestCase> request_cases() {
  using N = LYNetManager;
  // Neighbouring fields hold different values, so that two fields mixed up by the sender show in
  // the body.
  const ProfileForm profile{"p", "3", 4, 5, "1991-01-01", 30, 9, 2, {{2, 5}}, "嗨"};
  // Fills all eleven conditions. Their keys appear in alphabetical order in the body, while
  // search_type follows the order of the form: the shorter search further down sets online and
  // name alone and sends the first two entries, 13 and 3.
  const SearchForm search{1, "abc", 2, 1, "7", {{20, 30}}, 9, 1, 4, {{50, 60}}, {{160, 180}}};
  // A command without data sends either nothing or the word null, and the two are not
  // interchangeable here. JSON keys are in alphabetical order. The row for 403 shows that quotes
  // and line feeds are escaped as JSON while &, = and % go out as they are. The rows naming amy,
  // netid 3 and top 30004 depend on the state set up in BodiesAreExact.
  return {
      {101, with_user(&N::http_101_buy_energy), ""},
      {103, with_user(&N::http_103_change_pet_name, "阿晨", 101),
       R"({"pet_id":101,"pet_name":"阿晨"})"},
      {104, with_user(&N::http_104_30Login_login, 3), R"({"day":3})"},
      {105, with_user(&N::http_105_30Login_list), "null"},
      {107, with_user(&N::http_107_tricky, PrankKind::kTT), R"({"type":4})"},
      {109, with_user(&N::http_109_30Login_Vip), "null"},
      {200, with_user(&N::http_200_get_social_info), ""},
      {201, with_user(&N::http_201_set_shower_pet, 102), R"({"pet_id":102})"},
      {202, with_user(&N::http_202_random_stranger), "null"},
      {203, with_user(&N::http_203_search_other, ""), R"({"other_id":""})"},
      {204, with_user(&N::http_204_all_friends), ""},
      {206, with_user(&N::http_206_all_messages), ""},
      {208, with_user(&N::http_208_operate_message, kArgument, LYMESSAGE_OPERATION::kHandled),
       R"({"msg_id":4000000000,"msg_opera":2})"},
      {209, with_user(&N::http_209_send_message, "9", LYMESSAGE_TYPE::kSendEnergy),
       R"({"msg_type":5,"other_id":"9"})"},
      {210, with_user(&N::http_210_flower_receive_reward), ""},
      {211, with_user(&N::http_211_flower_send_reward), ""},
      {220, with_user(&N::http_220_get_friend_info, "9", 103), R"({"other_id":"9","pet_id":103})"},
      {221, with_user(&N::http_221_play_other_live, "9", 103, 2),
       R"({"live_id":2,"other_id":"9","pet_id":103})"},
      {222, with_user(&N::http_222_complete_other_live, "9", 103, 2),
       R"({"live_id":2,"other_id":"9","pet_id":103})"},
      {227, with_user(&N::http_227_tricky, "9", 103, PrankKind::kBB),
       R"({"other_id":"9","pet_id":103,"type":1})"},
      {228, with_user(&N::http_228_tricky, "9", 103, PrankKind::kCC),
       R"({"other_id":"9","pet_id":103,"type":2})"},
      {229, with_user(&N::http_229_search, search),
       R"({"condition":{"age":[20,30],"area":"7","constellation":9,"gender":2,"height":[160,180],)"
       R"("ideal_type":4,"married":1,"nickname":"abc","online":1,"picshow":1,"weight":[50,60]},)"
       R"("search_type":[13,3,6,10,2,8,9,1,11,5,4]})"},
      {229, with_user(&N::http_229_search, SearchForm{.online = 1, .name = "abc"}),
       R"({"condition":{"nickname":"abc","online":1},"search_type":[13,3]})"},
      {230, with_user(&N::http_230_get_paihang, RankingKind::kCharm), R"({"ranklist_type":2})"},
      {231, with_user(&N::http_231_color_score, 31), R"({"max_game_fraction":31})"},
      {300, with_user(&N::http_300_get_pet_story, 101), R"({"pet_id":101})"},
      {301, with_user(&N::http_301_buy_story, 101, 80100), R"({"pet_id":101,"story_id":80100})"},
      {302, with_user(&N::http_302_start_story, 101, 80100), R"({"pet_id":101,"story_id":80100})"},
      {303, with_user(&N::http_303_commit_story, 101, 80100, "0", 2),
       R"({"cg_key":"0","pet_id":101,"story_id":80100,"story_level":2})"},
      {305, with_user(&N::http_305_grow, 101, 80100), R"({"pet_id":101,"story_id":80100})"},
      {306, with_user(&N::http_306_pass_section, 101, 80100, 1, 2, 3, 4),
       R"({"coin":2,"exp":4,"gold":3,"pet_id":101,"section":1,"story_id":80100})"},
      {400, with_user(&N::http_400_get_mails, MAIL_TYPE::kNote), R"({"type":1})"},
      {401, with_user(&N::http_401_read_mail, 8), R"({"mail_id":8})"},
      {402, with_user(&N::http_402_delete_mail, 8), R"({"mail_id":8})"},
      {403, with_user(&N::http_403_send_zitiao, "9", 2, "a&b=c %s \"好\"\n"),
       R"({"content":"a&b=c %s \"好\"\n","other_id":"9","type":2})"},
      {404, with_user(&N::http_404_send_suggest, "1+1/2"), R"({"suggest":"1+1/2"})"},
      {501, with_user(&N::http_501_start_live, 101, 5), R"({"live_id":5,"pet_id":101})"},
      {502, with_user(&N::http_502_accomplish_live, 101, 5, true),
       R"({"live_id":5,"pet_id":101,"succ":true})"},
      {600, with_user(&N::http_600_get_achievements), ""},
      {601, with_user(&N::http_601_take_achievement, 6), R"({"achievement_id":6})"},
      {701, with_user(&N::http_701_take_task, 101, 1001), R"({"pet_id":101,"task_id":1001})"},
      {702, with_user(&N::http_702_submit_task, 101, 1001), R"({"pet_id":101,"task_id":1001})"},
      {705, with_user(&N::http_705_refresh_task, 101), R"({"pet_id":101})"},
      {706, with_user(&N::http_706_get_dailyMission_list), "null"},
      {707, with_user(&N::http_707_get_take_dailyMission, 1, 3), R"({"mission_id":3,"type":1})"},
      {801, with_user(&N::http_801_update_dress, 101),
       R"({"clothes":{"adornment":70000,"bottoms":40000,"coat":20000,"hair":10000,"shoes":60000,)"
       R"("socks":50000,"suit":80000,"tops":30004},"pet_id":101})"},
      {802, with_user(&N::http_802_review_dress, 101), R"({"pet_id":101})"},
      {804, with_user(&N::http_804_change_pet_skin, -1, 1), R"({"pet_id":-1,"skin_id":1})"},
      {900, plain(&N::http_900_login_to_server), R"({"account":"amy"})", 0},
      {901, with_user(&N::http_901_get_manpets_status), ""},
      {902, with_user(&N::http_902_unlock_manpet, 104), R"({"pet_id":104})"},
      {903, with_user(&N::http_903_get_manpet_info, 101), R"({"pet_id":101})"},
      {904, plain(&N::http_904_save_nickname, "", 0),
       R"({"account":"amy","gender":0,"netid":3,"nickname":""})", 0},
      {905, plain(&N::http_905_relogin), R"({"account":"amy","netid":3})", 0},
      {906, plain(&N::http_906_registerUser, "d", "a", "p"),
       R"({"account":"a","custom_id":"d","password":"p"})", kStored},
      {907, plain(&N::http_907_login, "a", "p"), R"({"account":"a","password":"p"})", kStored},
      {908, plain(&N::http_908_shortcutLogin, "d", "d", ""),
       R"({"account":"d","custom_id":"d","password":""})", kStored},
      {910, plain(&N::http_910_get_current_time), R"({"token":""})", kStored},
      {911, with_user(&N::http_911_get_system_bulletin, 1), R"({"type":1})"},
      {912, plain(&N::http_912_guid, 4), R"({"cur_level":4})", kStored},
      {913, plain(&N::http_913_get_information), "null", kStored},
      {914, plain(&N::http_914_save_information, profile),
       R"({"user_data":{"age":30,"area":"3","birthday":"1991-01-01","constellation":9,"height":4,)"
       R"("ideal_type":[2,5],"marriage":2,"personal_desc":"嗨","photo":"p","weight":5},)"
       R"("user_data_id":[1,2,4,5,7,8,9,10,11,12]})",
       kStored},
      {915, with_user(&N::http_915_tricky, "9", 101), R"({"other_id":"9","pet_id":101})"},
      {916, with_user(&N::http_916_tricky, "9", 101), R"({"other_id":"9","pet_id":101})"},
      {1002, with_user(&N::http_1002_get_products), "null"},
      {1003, with_user(&N::http_1003_exchange_coin, 2), R"({"id":2})"},
  };
}

using Requests = CoreFixture;

TEST_F(Requests, BodiesAreExact) {
  store().setUser_id(kStored);
  store().setStrUsr("amy");
  // Gives command 801 one worn piece to send; its other places go out as their bare base numbers,
  // such as 20000.
  store().getClothesTemp().wear(30004);
  net().setSessionID("S");
  net().setNet_id(3);
  for (const RequestCase& request : request_cases()) {
    request.send(kArgument);
    // The data is appended instead of being passed through format, because one row contains %s. A
    // line feed follows the data unless it is empty, so null gets one too.
    EXPECT_EQ(wire->requests.back().body,
              format("cmd_id=%d&session_id=S&user_id=%u&data=", request.command, request.user_id) +
                  request.data + (request.data.empty() ? "" : "\n"));
  }
}

// With user id 0 these commands must not reach the wire at all; the others go out regardless.
TEST_F(Requests, OnlySomeAreHeldBackBeforeALogin) {
  std::set<int> held_back;
  for (const RequestCase& request : request_cases()) {
    // Cleared for each case, so an empty list can be blamed on this command alone. The set merges
    // the two 229 rows and sorts the numbers.
    wire->requests.clear();
    request.send(0);
    if (wire->requests.empty()) held_back.insert(request.command);
  }
  EXPECT_THAT(held_back,
              ElementsAre(101, 103, 104, 105, 109, 210, 211, 229, 230, 231, 400, 600, 901, 911));
}

TEST_F(Requests, TheServerSelectionRedirectsEverythingAfterIt) {
  // The selection request goes to whatever address is current, so that has to be set first.
  net().setIp_port(server_selection_url());
  net().http_999_select_server("ABCDEFG");
  EXPECT_EQ(wire->requests[0].url, "host/select");
  // This request has a form of its own: the token stands directly in the body and there is no data
  // field.
  EXPECT_EQ(wire->requests[0].body, "cmd_id=999&session_id=&user_id=0&token=ABCDEFG");
  EXPECT_EQ(wire->requests[0].timeout_seconds, 30);

  // Answers the selection with a new address and net id. The relogin after it must use both, the
  // id inside its data.
  wire->completions[0]({0, R"({"cmd_id":999,"status":0,"result":{"ip_port":"g:1/x","netid":6}})"});
  net().http_905_relogin();
  EXPECT_EQ(wire->requests[1].url, "g:1/x");
  EXPECT_THAT(wire->requests[1].body, HasSubstr(R"("netid":6)"));
}

TEST_F(Requests, NoSecretReachesTheLog) {
  // The guest id works as account and custom id alike when logging in by shortcut, so it has to be
  // masked like a password.
  const std::string guest = store().getCustom_id();
  net().http_999_select_server("SECRET0");
  net().http_908_shortcutLogin(guest, guest, "");
  // The password contains a comma, a quote, a brace and an ampersand, at each of which a careless
  // search for the end of the value would stop and leave the rest readable.
  net().http_907_login("someone", "a,\"}&SECRET");
  store().setStrUsr(guest);
  reply(904, R"({"user_id":5,"session_id":"SECRET"})");
  // Spaces around the colon must not hide the key from masking. The token is then sent back by the
  // 910 request below.
  reply(910, R"({"token" : "SECRET"})");
  net().http_910_get_current_time();
  net().http_905_relogin();
  // A reply that breaks off inside the value cannot be parsed but is still logged, so masking has
  // to work on plain text.
  store().http_response_handle(R"({"cmd_id":904,"result":{"session_id":"SECRET)");
  EXPECT_THAT(stage.log(), Not(HasSubstr("SECRET")));
  EXPECT_THAT(stage.log(), Not(HasSubstr(guest)));
  // Shows that the request was logged with its session masked and the user id left readable, so
  // the checks above do not pass merely because nothing was written.
  EXPECT_THAT(stage.log(), HasSubstr("postdata: cmd_id=910&session_id=********&user_id=5&data="));
}

TEST(SecretMasking, CopesWithMalformedText) {
  // Where the end of a value is unclear, more is masked rather than less: an array takes the rest
  // of the text with it. In the row with "token:" inside a string, the quote after the colon seems
  // to open a value, so the comma between the two quotes is masked as if it were one. A key
  // without a value, as in the last row, changes nothing.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"token":"x","tick":5})", R"({"token":"********","tick":5})"},
      {R"({"token":123,"tick":5})", R"({"token":********,"tick":5})"},
      {R"({"token":["x","y"]})", R"({"token":********)"},
      {R"({"token" "x"})", R"({"token" "********"})"},
      {R"({"token":"x\)", R"({"token":"********)"},
      {R"({'password': 'x'})", R"({'password': ********})"},
      {R"("{\"session_id\":\"x\",\"a\":1}")", R"("{\"session_id\":********,\"a\":1}")"},
      {R"({"a":"token:","token":"x"})", R"({"a":"token:"********"token":"********"})"},
      {"Bad request: session_id=x&user_id=1", "Bad request: session_id=********&user_id=1"},
      {"a token", "a token"},
  };
  for (const auto& [text, masked] : cases) EXPECT_EQ(mask_secrets(text), masked);
}

}  // namespace
}  // namespace heartroom
