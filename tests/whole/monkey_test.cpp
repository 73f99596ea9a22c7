// Short runs of the monkey. scripts/monkey plays long ones through the two variables read here.
#include <cstdio>
#include <cstdlib>

#include "core/LYDataManager.h"
#include "room/room_layout.h"
#include "tests/whole/Monkey.h"
#include "tests/whole/bad_weather.h"

namespace heartroom {
namespace {

constexpr int kSecondsPerHour = 60 * 60;
constexpr int kHourOfShakeGame = 22;
constexpr int kBestMood = 100;
constexpr int kInputsPerSitting = 600;
constexpr std::size_t kLogBytesShown = 6000;

int from_environment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? to_int(value) : fallback;
}

int hour_of(std::time_t time) {
  std::tm local{};
  return localtime_r(&time, &local)->tm_hour;
}

struct Outing {
  const char* name;
  /// 0 stands for a new player, who has the login screens and the tutorial to get through.
  int level;
  bool in_bad_weather;
};

void PrintTo(const Outing& outing, std::ostream* out) { *out << outing.name; }

/// Plays in sittings. Each starts the game anew, at another hour and width and with another purse.
class MonkeyPlays : public Journey, public testing::WithParamInterface<Outing> {
 protected:
  void SetUp() override {
    // Said beforehand, as a crash leaves no time for it.
    std::printf("HEARTROOM_MONKEY_SEED=%u\n", seed);
    std::fflush(stdout);
    if (is_new_player()) return;
    server::AccountSeed account = account_at_level(GetParam().level);
    account.companions = {101, 102, 104};
    game.add_account(account);
  }

  void TearDown() override {
    std::printf("Inputs: %d\nSeen:", monkey.inputs_given());
    for (const std::string& layer : monkey.layers_seen()) std::printf(" %s", layer.c_str());
    const std::size_t shown = HasFailure() ? std::min(game.log().size(), kLogBytesShown) : 0;
    std::printf("\n%s", game.log().c_str() + game.log().size() - shown);
  }

  void begin_sitting() {
    game.wire().forget_requests();
    if (dice_.one_in(2)) game.skip_time(dice_.between(0, 30) * kSecondsPerHour);
    if (dice_.one_in(4)) {
      while (hour_of(game.now()) != kHourOfShakeGame) game.skip_time(kSecondsPerHour);
    }
    // Days away leave a companion sulking, and then he reads no story; most sittings cheer him up.
    const int mood = dice_.one_in(4) ? dice_.between(0, room::kLeastStoryMood - 1)
                                     : dice_.between(room::kLeastStoryMood, kBestMood);
    game.database().run("UPDATE companions SET mood = ?, mood_at = ?", mood,
                        static_cast<std::int64_t>(game.now()));
    const bool poor = dice_.one_in(5);
    game.database().run("UPDATE players SET coins = ?, diamonds = ?, energy = ? WHERE level >= 5",
                        poor ? 30 : 50000, poor ? 1 : 2000, poor ? 3 : 100);
    const int width = dice_.one_in(2) ? kNarrowWindow : kWideWindow;
    is_new_player() ? game.launch(width) : game.log_in(width);
  }

  void play_sitting() {
    // Once it lingers the sky clears, or the next error box might free a screen that is stuck.
    game.wire().set_weather([this](const Wire::Request& request) {
      const bool bad = GetParam().in_bad_weather && !monkey.is_lingering();
      return bad ? bad_weather(request, dice_) : Wire::Fault{};
    });
    monkey.play(kInputsPerSitting);
    game.wire().set_weather(nullptr);
  }

  void expect_agreement_after_login() {
    is_new_player() ? game.log_in_as_guest() : game.log_in();
    const Json::Value purse =
        game.database().row("SELECT coins, diamonds FROM players WHERE id = ?", user_id());
    EXPECT_EQ(player().getCoin(), purse["coins"].asUInt());
    EXPECT_EQ(player().getGold(), purse["diamonds"].asUInt());
    EXPECT_EQ(wardrobe_in_game(), wardrobe_on_server());
  }

  const std::uint32_t seed = from_environment("HEARTROOM_MONKEY_SEED", 1);
  Monkey monkey{game, seed};

 private:
  /// The wearer of each owned garment.
  using Wardrobe = std::map<int, int>;

  static bool is_new_player() { return GetParam().level == 0; }

  static Wardrobe wardrobe_in_game() {
    Wardrobe wardrobe;
    for (const Clothes_Type part : kClothesParts) {
      for (const auto& piece : store().getClothes().clothes_by_type(part)) {
        if (piece->is_owned()) wardrobe[piece->getItem_id()] = piece->getPet_id();
      }
    }
    return wardrobe;
  }

  Wardrobe wardrobe_on_server() {
    Wardrobe wardrobe;
    for (const auto& row :
         game.database().rows("SELECT * FROM garments WHERE player_id = ?", user_id())) {
      wardrobe[row["item_id"].asInt()] = row["wearer"].asInt();
    }
    return wardrobe;
  }

  Dice dice_{~seed};
};

TEST_P(MonkeyPlays, AndIsNeverCaught) {
  const int inputs = from_environment("HEARTROOM_MONKEY_INPUTS", 1000);
  while (monkey.inputs_given() < inputs && !HasFailure()) {
    begin_sitting();
    play_sitting();
    expect_agreement_after_login();
  }
}

INSTANTIATE_TEST_SUITE_P(As, MonkeyPlays,
                         testing::Values(Outing{"Newcomer", 0, false},
                                         Outing{"NewcomerInBadWeather", 0, true},
                                         Outing{"Veteran", 30, false},
                                         Outing{"RegularInBadWeather", 8, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace heartroom
