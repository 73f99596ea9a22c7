/*
 * Sends requests to a running server, many of them as raw form bodies, and checks the status codes
 * that come back. The fixture supplies the server, its folder and its database, while join() gives
 * a logged-in client whose session and user id go into each body. One list of commands drives both
 * the session checks and a seeded run of random field mixes. The last test constructs further
 * servers beside the running one and expects each to throw with a telling message.
 */
#include <random>

#include "tests/server/ServerTest.h"

namespace heartroom::server {
namespace {

using Wire = ServerTest;

// Commands that need a session. A command listed here is checked for a foreign and a replaced
// session and also gets the random field mixes.
const std::vector<int> kSessionCommands = {
    101, 103, 104, 105, 107, 109, 200, 201, 202, 203, 204, 206, 208,  209, 210,
    211, 220, 221, 222, 227, 228, 229, 230, 231, 300, 301, 302, 303,  305, 306,
    400, 401, 402, 403, 404, 501, 502, 600, 601, 701, 702, 705, 706,  707, 801,
    802, 804, 901, 902, 903, 910, 911, 912, 913, 914, 915, 916, 1002, 1003};

TEST_F(Wire, SelectionChecksTheTokenAndNamesAWorkingUrl) {
  const std::string body = "cmd_id=999&session_id=&user_id=0&token=";
  EXPECT_EQ(stranger().post(body + "wrong!!").status, 1005);
  const WireReply reply = stranger().post(body + kDefaultClientToken);
  // The address in the reply is put to use: a guest login through it must succeed, so a
  // well-formed but dead URL fails the test.
  EXPECT_NO_THROW(WireClient(reply.result["ip_port"].asString()).log_in_as_guest("device"));
}

TEST_F(Wire, EveryCommandAfterLoginChecksWhoseSessionItIs) {
  const WireClient victim = join({.name = "victim"});
  WireClient thief = join();
  // The thief keeps a valid session of their own and changes just the user id, so 1002 means that
  // the two do not belong together.
  thief.user_id = victim.user_id;
  for (const int command : kSessionCommands) EXPECT_EQ(refusal(thief, command), 1002) << command;
  // A second login replaces the victim's session, while the const client still holds the old one.
  // This has to follow the thief's loop, which needs the victim's first session to be current.
  stranger().log_in("victim", kPassword);
  for (const int command : kSessionCommands) EXPECT_EQ(refusal(victim, command), 9009) << command;
}

TEST_F(Wire, DataMayBeEmptyOrNullButNotMalformed) {
  const WireClient player = join();
  const std::string head = "&session_id=" + player.session_id + "&user_id=" + player.public_id();
  // The reply echoes the command once it could be read. It is 0 for an empty body, for
  // 99999999999, which does not fit an int, and for the body of over 1 MiB, which is also the one
  // case answered with -1.
  const struct {
    std::string body;
    int command, status;
  } cases[] = {
      {"cmd_id=901" + head + "&data=", 901, 0},
      {"cmd_id=913" + head + "&data=null\n", 913, 0},
      {"", 0, 1005},
      {"cmd_id=99999999999" + head + "&data=", 0, 1005},
      {"cmd_id=800" + head + "&data=", 800, 1005},
      {"cmd_id=901" + head, 901, 1005},
      {"cmd_id=901&session_id=&user_id=-1&data=", 901, 1005},
      {"cmd_id=903" + head + "&data={\"pet_id\":", 903, 1005},
      {"cmd_id=903" + head + "&data=[101]", 903, 1005},
      {"cmd_id=903" + head + "&data={\"pet_id\":\"101\"}", 903, 1005},
      {"cmd_id=903" + head + "&data=" + std::string(9000, '['), 903, 1005},
      {"cmd_id=404" + head + "&data={\"suggest\":\"\xff\"}", 404, 1005},
      {"cmd_id=404" + head + "&data=" + std::string(1 << 20, 'x'), 0, -1},
  };
  for (const auto& [body, command, status] : cases) {
    const WireReply reply = player.post(body);
    // Bodies run up to a megabyte, so a failure prints just the first 160 bytes.
    EXPECT_EQ(reply.command, command) << body.substr(0, 160);
    EXPECT_EQ(reply.status, status) << body.substr(0, 160);
  }
  // After all the malformed bodies, the same session must still be served.
  EXPECT_EQ(player.send(901).status, 0);
}

TEST_F(Wire, NoMixOfFieldsMakesAHandlerFail) {
  const WireClient player = join({.level = 12, .diamonds = 5000});
  // Both ends of the int range, a double far outside it, text in place of numbers, and null, array
  // and object where a plain value is due.
  const std::vector<Json::Value> odd = {0,   -1,   7,  2147483647,       -2147483647,      1e30, "",
                                        "9", true, {}, Json::arrayValue, Json::objectValue};
  // One object carries the fields of many commands, so the same data can be posted to each of
  // them.
  const Json::Value sound = object({{"pet_id", 101},
                                    {"story_id", 80100},
                                    {"section", 1},
                                    {"coin", 1},
                                    {"gold", 1},
                                    {"exp", 1},
                                    {"cg_key", "1"},
                                    {"type", 1},
                                    {"id", 1},
                                    {"day", 1},
                                    {"other_id", "100001"},
                                    {"live_id", 1},
                                    {"succ", true},
                                    {"task_id", 1001},
                                    {"mail_id", 1},
                                    {"msg_id", 1},
                                    {"msg_opera", 2},
                                    {"msg_type", 4},
                                    {"content", "hi"},
                                    {"pet_name", "Bo"},
                                    {"mission_id", 1},
                                    {"achievement_id", 101},
                                    {"skin_id", 1},
                                    {"clothes", outfit({})},
                                    {"cur_level", 1},
                                    {"ranklist_type", 1},
                                    {"max_game_fraction", 1},
                                    {"condition", object()},
                                    {"user_data", object()},
                                    {"user_data_id", array_of(std::vector{2})}});
  // The fixed seed makes each run send the same 25 rounds, so a failure can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 25; ++round) {
    for (const int command : kSessionCommands) {
      // Starts from the sound values again, so odd ones do not pile up. About a quarter are then
      // replaced, which leaves many requests sound enough to get past the first field checks.
      Json::Value data = sound;
      for (auto& value : data) {
        if (random() % 4 == 0) value = odd[random() % odd.size()];
      }
      const WireReply reply =
          player.post("cmd_id=" + std::to_string(command) + "&session_id=" + player.session_id +
                      "&user_id=" + player.public_id() + "&data=" + json_text(data));
      // Other refusals are fine here; just -1 and 1000 count as a failed handler. ASSERT stops at
      // the first one, because later requests run on the state it left.
      ASSERT_THAT(reply.status, testing::Not(testing::AnyOf(-1, 1000))) << command << data;
    }
  }
}

TEST_F(Wire, StartingFailsWithAReason) {
  const auto fails_with = [](const ServerOptions& options, const char* reason) {
    // The matcher needs something to call, so the constructor is wrapped in a lambda.
    EXPECT_THAT([&] { Server second(options); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
  };
  ServerOptions same_port = options();
  same_port.port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
  fails_with(same_port, "cannot listen");
  fails_with({.data_dir = folder.path(), .res_dir = folder.path()}, "cannot read");
  // The data folder named here is an existing file, so no folder can be made in its place.
  fails_with({.data_dir = folder / kDatabaseFile, .res_dir = res_folder()}, "cannot create");
  // This comes last because it marks the fixture's own database, and from then on a server on that
  // folder would stop at the version.
  db.run_script("PRAGMA user_version = 99");
  fails_with(options(), "version 99");
}

}  // namespace
}  // namespace heartroom::server
