#include <json/value.h>

#include <limits>
#include <random>

#include "platform/ui/Button.h"
#include "server/wire/json.h"
#include "tests/support/Journey.h"
#include "tests/support/WireClient.h"
#include "widgets/NQButton.h"

namespace heartroom {
namespace {

constexpr int kTaps = 400;
constexpr int kPartsPerJunk = 12;

/// A player taps at random while the server's successful replies arrive with parts replaced.
/// The game may show nonsense, but must neither crash nor hang.
class GarbledReplies : public Journey, public testing::WithParamInterface<int> {
 protected:
  int below(std::size_t bound) { return static_cast<int>(random_() % bound); }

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
    if (below(kPartsPerJunk) == 0) {
      value = junk[below(std::size(junk))];
    } else {
      for (Json::Value& part : value) garble(part);
    }
  }

  Wire::Fault garbled_answer(const Wire::Request& request) {
    WireReply reply = WireClient(game.server_url()).post(request.body);
    garble(reply.result);
    const Json::Value envelope = server::object(
        {{"cmd_id", reply.command}, {"status", reply.status}, {"result", reply.result}});
    return {.result = HttpResult{.body = server::json_text(envelope)}, .reaches_server = false};
  }

  void tap_something() {
    const std::vector<Node*> buttons = game.find_all([](Node& node) {
      return dynamic_cast<MenuItem*>(&node) || dynamic_cast<NQButton*>(&node) ||
             dynamic_cast<Button*>(&node);
    });
    if (buttons.empty() || below(4) == 0) {
      game.tap(window_size().at(below(100) / 100.0, below(100) / 100.0));
    } else {
      // Most often one in front, where an open popup has its buttons.
      const Node& button = *buttons[below(below(buttons.size()) + 1)];
      game.tap(button.to_window(button.size().centre()));
    }
  }

 private:
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

TEST_P(GarbledReplies, NeverCrashTheScreens) {
  game.allow_missing_pictures();
  game.log_in(account_at_level(8));
  if (GetParam() % 2 == 0) game.enter_room();
  game.wire().set_weather([this](const Wire::Request& request) { return garbled_answer(request); });
  for (int tap = 0; tap < kTaps; ++tap) {
    tap_something();
    game.run_for(0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, GarbledReplies, testing::Range(0, 6));

}  // namespace
}  // namespace heartroom
