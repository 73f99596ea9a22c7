/*
 * Logs in over an honest wire, then answers each request with the real server's reply after
 * garbling its result, while random taps go on. Nothing is asserted at the end: a run passes by
 * getting through all its taps. The seed decides both the garbling and the taps.
 */
#include <json/value.h>

#include <limits>

#include "server/wire/json.h"
#include "tests/support/Journey.h"
#include "tests/support/WireClient.h"
#include "tests/whole/Aim.h"

namespace heartroom {
namespace {

constexpr int kTaps = 400;
constexpr int kPartsPerJunk = 12;

/// A player taps at random while the server's successful replies arrive with parts replaced.
/// The game may show nonsense, but must neither crash nor hang.
class GarbledReplies : public Journey, public testing::WithParamInterface<int> {
 protected:
  // Walks the tree from the top. A replaced part is not entered, and a plain value has no parts,
  // which ends the recursion. A value two levels below the root is left whole with a chance of
  // (11/12)^3, about 77%.
  void garble(Json::Value& value) {
    const Json::Value junk[] = {{},
                                0,
                                -1,
                                99,
                                std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::max(),
                                "%s%n",
                                Json::arrayValue,
                                Json::objectValue};
    if (dice_.one_in(kPartsPerJunk)) {
      value = dice_.any_of(junk);
    } else {
      for (Json::Value& part : value) garble(part);
    }
  }

  Wire::Fault garbled_answer(const Wire::Request& request) {
    WireReply reply = WireClient(game.server_url()).post(request.body);
    garble(reply.result);
    const Json::Value envelope = server::object(
        {{"cmd_id", reply.command}, {"status", reply.status}, {"result", reply.result}});
    // The request was already posted above, so it must not go to the server a second time.
    return {.result = HttpResult{.body = server::json_text(envelope)}, .reaches_server = false};
  }

  void tap_something() {
    game.tap(aim_.choose(game.find_all([](Node&) { return true; })));
  }

 private:
  Dice dice_{static_cast<std::uint32_t>(GetParam())};
  Aim aim_{dice_};
};

TEST_P(GarbledReplies, NeverCrashTheScreens) {
  game.allow_missing_pictures();
  game.log_in(account_at_level(8));
  if (GetParam() % 2 == 0) game.enter_room();
  // Set only now, so that the login and the way into the room get intact replies.
  game.wire().set_weather([this](const Wire::Request& request) { return garbled_answer(request); });
  for (int tap = 0; tap < kTaps; ++tap) {
    tap_something();
    game.run_for(0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, GarbledReplies, testing::Range(0, 6));

}  // namespace
}  // namespace heartroom
