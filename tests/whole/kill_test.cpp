/*
 * Forks a child that buys over and over and reports its purse through a pipe, kills it a set time
 * after the first report, then examines the files it left. The database must pass its integrity
 * check and hold each purchase that was reported, and the settings and the alarm list must still
 * be readable.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "core/LYAudioManager.h"
#include "core/LYDataManager.h"
#include "core/LYLocalNotif.h"
#include "entry/layout.h"
#include "platform/storage/property_list.h"
#include "tests/support/Journey.h"

namespace heartroom {
namespace {

namespace fs = std::filesystem;

constexpr int kDiamonds = 1'000'000;

/// What the screen showed once a purchase was confirmed.
struct Purse {
  int coins = 0;
  int diamonds = 0;
};

/// Exchanges diamonds and saves the settings and the alarm list, over and over.
[[noreturn]] void shop_until_killed(int reports) try {
  Player game;
  server::AccountSeed account = account_at_level(8);
  // Starting from no coins makes the first purse shown equal to the yield of one purchase, which
  // the test divides by.
  account.coins = 0;
  account.diamonds = kDiamonds;
  game.log_in(account);
  game.tap(Spot{260, 0.965});
  const auto alarms = LYLocalNotif::create();
  for (;;) {
    // It is the same offer each time, so all purchases move equal amounts.
    game.tap_text(
        format("花費%d鑽石兌換", store().getRechargeData().getExchargeData()[0].diamonds));
    game.confirm_box();
    // So many that most kills fall into the middle of one.
    for (int saves = 0; saves < 10; ++saves) {
      sound().set_music_on(!sound().is_music_on());
      alarms->saveToFile(kAlarmFile);
    }
    const Purse shown{static_cast<int>(player().getCoin()), static_cast<int>(player().getGold())};
    // A purse is far smaller than PIPE_BUF, so it is written whole or not at all, and a kill
    // cannot leave half of one in the pipe.
    if (write(reports, &shown, sizeof shown) < 0) _exit(EXIT_FAILURE);
  }
} catch (const std::exception& error) {
  std::puts(error.what());
  _exit(EXIT_FAILURE);
}

/// Plays in a process of its own, with its files below `folder`, and kills it so long after the
/// first purchase. Returns the purse after each one.
std::vector<Purse> shop_and_be_killed(const TemporaryFolder& folder, int microseconds) {
  int reports[2] = {};
  if (pipe(reports) != 0) return {};
  const pid_t game = fork();
  if (game == 0) {
    close(reports[0]);
    setenv("TMPDIR", folder.path().c_str(), true);
    shop_until_killed(reports[1]);
  }
  // While the parent held this end open, the read below would never see the end of the pipe, even
  // with the child dead.
  close(reports[1]);
  std::vector<Purse> purses;
  // Only the first purse starts the wait and the kill. Later rounds drain what the child wrote
  // before it died, until read returns 0.
  for (Purse shown; read(reports[0], &shown, sizeof shown) > 0; purses.push_back(shown)) {
    if (!purses.empty()) continue;
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    kill(game, SIGKILL);
  }
  close(reports[0]);
  // Once this returns the child is gone, so nothing writes to the files while the test reads them.
  waitpid(game, nullptr, 0);
  return purses;
}

std::string find_below(const TemporaryFolder& folder, const std::string& name) {
  for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
    if (entry.path().filename() == name) return entry.path();
  }
  throw std::runtime_error(name + " is gone");
}

class KilledGame : public testing::TestWithParam<int> {};

TEST_P(KilledGame, LosesNoPurchaseAndLeavesItsFilesReadable) {
  const TemporaryFolder folder;
  const std::vector<Purse> shown = shop_and_be_killed(folder, GetParam());
  ASSERT_FALSE(shown.empty());

  server::Database database(find_below(folder, server::kDatabaseFile));
  EXPECT_EQ(database.row("PRAGMA integrity_check")["integrity_check"], "ok");
  const Json::Value kept = database.row("SELECT * FROM players WHERE account = 'player01'");
  const int purchases = kept["coins"].asInt() / shown[0].coins;
  // The kill may fall after a purchase is stored but before it is reported. With three purses
  // shown, the database may therefore hold three purchases or four, but not two.
  EXPECT_THAT(purchases, testing::AnyOf(shown.size(), shown.size() + 1));
  EXPECT_EQ(kDiamonds - kept["diamonds"].asInt(), purchases * (kDiamonds - shown[0].diamonds));

  const StageDriver reader;
  EXPECT_GT(read_property_list(find_below(folder, "settings.plist")).size(), 0u);
  EXPECT_EQ(read_property_list(find_below(folder, kAlarmFile)).size(),
            read_property_list("config/clock.plist").size());
}

INSTANTIATE_TEST_SUITE_P(AfterMicroseconds, KilledGame,
                         testing::Values(0, 1'100, 3'700, 8'300, 17'900, 41'300, 97'100, 211'000));

}  // namespace
}  // namespace heartroom
