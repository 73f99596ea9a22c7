/*
 * Runs the built server as a real process, through the shell, and checks exit statuses, printed
 * messages, behaviour under a lowered limit of open files, and what the database holds after a
 * SIGKILL. A serving process is held by an object that learns its pid and address from a pipe,
 * while a one-shot command runs to its end and gives back text and status. Both may use one data
 * folder at once, which is how an account is added under a serving program.
 */
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "tests/server/Peer.h"
#include "tests/server/ServerTest.h"

namespace heartroom::server {
namespace {

std::string program(const TemporaryFolder& data) {
  return "'" + build_folder() + "/bin/heartroom-server' --data-dir '" + data.path() + "'";
}

/// The real program, listening on a free port, started by the shell after `setup`.
class RunningProgram {
 public:
  // The shell prints its own pid, then `exec` puts the server in its place under that pid, so
  // signals reach the server and not a shell around it. `setup` is pasted straight before `echo`,
  // so it must end with a separator such as "; ". Port 0 lets the system pick a port, which is why
  // the address has to be read back.
  explicit RunningProgram(const TemporaryFolder& data, const std::string& setup = "",
                          const std::string& options = "")
      : output_(popen(
            (setup + "echo $$; exec " + program(data) + " --listen 127.0.0.1:0 " + options).c_str(),
            "r")) {
    char url[100] = "";
    // Blocks until the program has announced its address, so a test can connect once the
    // constructor returns.
    EXPECT_EQ(std::fscanf(output_, "%d Listening at %99s", &pid_, url), 2);
    url_ = url;
  }

  ~RunningProgram() {
    if (output_) stop(SIGKILL);
  }

  const std::string& url() const { return url_; }
  int pid() const { return pid_; }

  /// Returns the wait status.
  int stop(int signal) {
    // Without a parsed pid, pid_ stays 0, and kill(0, ...) would signal the test's own process
    // group.
    if (pid_ > 0) kill(pid_, signal);
    // pclose waits for the process to end, and gives 0 only if it exited by itself with status 0,
    // not if the signal killed it. The null left in output_ tells the destructor that nothing is
    // left to stop.
    return pclose(std::exchange(output_, nullptr));
  }

 private:
  std::FILE* output_;
  int pid_ = 0;
  std::string url_;
};

/// The soft and the hard limit of open files, as /proc tells them.
std::pair<std::string, std::string> open_file_limits(int pid) {
  std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
  std::string line;
  while (std::getline(limits, line)) {
    std::istringstream words(line);
    std::string soft, hard;
    // The name is 14 characters long, so ignore(14) leaves the stream at the two values. They stay
    // text, as a limit can also read "unlimited".
    if (line.starts_with("Max open files") && words.ignore(14) >> soft >> hard) return {soft, hard};
  }
  return {};
}

/// What the program writes, to stdout and stderr together, and its exit status.
struct Said {
  std::string text;
  int status;
};

/// Runs the program once with `arguments` after its data folder, with a password on its input. A
/// program that wrongly starts serving is stopped, so that the test fails rather than waits.
Said run_program(const TemporaryFolder& data, const std::string& arguments) {
  // The status of a pipeline is that of its last command, here timeout, which passes on the
  // program's own or gives 124 after ten seconds.
  const std::string command = "echo " + std::string(kPassword) + " | timeout 10 " + program(data) +
                              " " + arguments + " 2>&1";
  std::FILE* output = popen(command.c_str(), "r");
  std::string text(1000, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), output));
  const int status = pclose(output);
  return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

int add_account_by_command(const TemporaryFolder& data) {
  return run_program(data, "add-account someone --level 9").status;
}

TEST(Program, AddsAnAccountWhileServingAndStopsCleanly) {
  const TemporaryFolder data;
  RunningProgram running(data);
  // A second process writes to the folder the server is using, and the log-in below shows that the
  // server sees the account without a restart. Adding the same name again has to fail.
  EXPECT_EQ(add_account_by_command(data), 0);
  EXPECT_NE(add_account_by_command(data), 0);
  EXPECT_EQ(WireClient(running.url()).log_in("someone", kPassword)["base_info"]["level"], 9);
  EXPECT_EQ(running.stop(SIGTERM), 0);
}

TEST(Program, SaysWhyItRefusesAnAccountThatCouldNeverLogIn) {
  const TemporaryFolder data;
  const Said said = run_program(data, "add-account " + std::string(19, 'a'));
  EXPECT_EQ(said.status, EXIT_FAILURE);
  EXPECT_EQ(said.text, "heartroom-server: cannot add " + std::string(19, 'a') +
                           ": an account name has 6 to 18 letters or digits, as the login screen "
                           "allows\n");
}

TEST(Program, SaysWhatABadSettingTakes) {
  const struct {
    const char* given;
    const char* said;
  } cases[] = {
      {"--connections 0", "--connections takes a whole number from 1"},
      {"--connections", "--connections takes a whole number from 1"},
      {"--connections=", "--connections takes a whole number from 1"},
      {"--connections many", "--connections takes a whole number from 1"},
      {"--connections -5", "--connections takes a whole number from 1"},
      {"--connections 2.5", "--connections takes a whole number from 1"},
      {"--connections 99999999999", "--connections takes a whole number from 1 to 2147483647"},
      {"--connections 5 --connections 6", "--connections is given more than once"},
      {"--connections-per-address 0", "--connections-per-address takes a whole number from 1"},
      {"--request-deadline 0", "--request-deadline takes a whole number from 1"},
      {"--new-accounts-per-address 0 0",
       "--new-accounts-per-address takes two whole numbers from 1"},
      {"--new-accounts-per-address 10 -60",
       "--new-accounts-per-address takes two whole numbers from 1"},
      {"--password-checks-per-address 30",
       "--password-checks-per-address takes two whole numbers from 1"},
      {"--wrong-passwords-per-account 10 --connections 5",
       "--wrong-passwords-per-account takes two whole numbers from 1"},
      {"--wrong-passwords-per-account 10 --wrong-passwords-per-account 60",
       "--wrong-passwords-per-account is given more than once"},
      {"--listen 127.0.0.1:99999", "--listen: the port is from 0 to 65535"},
      {"--listen 127.0.0.1:", "--listen: the port is from 0 to 65535"},
      {"--listen :8650", "--listen: the host is missing"},
      {"--listen 127.0.0.1", "--listen takes HOST:PORT"},
      {"--listen [::1]", "--listen takes HOST:PORT"},
      {"--listen", "--listen takes HOST:PORT"},
      {"--data-dir", "--data-dir takes a folder"},
      {"add-account someone --level 4", "--level takes a whole number from 5"},
      {"add-account someone --level", "--level takes a whole number from 5"},
      {"add-account someone --connections 0", "--connections takes a whole number from 1"},
  };
  // A new folder for each case lets the missing database file prove that the setting was refused
  // before anything was stored.
  for (const auto& [given, said] : cases) {
    const TemporaryFolder data;
    const Said run = run_program(data, given);
    EXPECT_EQ(run.status, EXIT_FAILURE) << given;
    EXPECT_EQ(run.text, "heartroom-server: " + std::string(said) + "\n") << given;
    EXPECT_FALSE(std::filesystem::exists(data / kDatabaseFile)) << given << ": nothing is written";
  }
}

TEST(Program, KeepsRoomForAFreshRequestWithinItsLimitOfOpenFiles) {
  // Each idle peer holds a descriptor of the program's, so these would take every one.
  constexpr int kLimit = 160;
  constexpr int kIdle = 200;
  const std::string limit = std::to_string(kLimit);
  const struct {
    const char* name;
    std::string setup;
    // True where only the soft limit is lowered (-S), so the program can lift it to the hard one;
    // a plain `ulimit -n` lowers both.
    bool raised;
  } cases[] = {
      {"soft limit lowered", "ulimit -Sn " + limit + "; ", true},
      {"both limits lowered", "ulimit -n " + limit + "; ", false},
  };
  for (const auto& [name, setup, raised] : cases) {
    const TemporaryFolder data;
    // Long enough that any closing below is the program's doing.
    RunningProgram running(data, setup, "--request-deadline 60 --connections-per-address 1000");
    const auto [soft, hard] = open_file_limits(running.pid());
    EXPECT_EQ(soft, raised ? hard : limit) << name;

    std::vector<Peer> idle;
    for (int i = 0; i < kIdle; ++i) idle.emplace_back(running.url());
    const Peer fresh(running.url());
    fresh.send(post(kSelection));
    EXPECT_EQ(fresh.reply(), raised ? kAnswered : "") << name << ": at once, and not stalled";

    idle.clear();
    EXPECT_TRUE(answered_soon(running.url())) << name << ": once the idle peers have gone";
    EXPECT_EQ(running.stop(SIGTERM), 0) << name;
  }
}

TEST(Program, KeepsEveryAcknowledgedChangeWhenKilled) {
  const TemporaryFolder data;
  ASSERT_EQ(add_account_by_command(data), 0);
  constexpr int kDiamonds = 1'000'000;
  Database(data / kDatabaseFile).run("UPDATE players SET coins = 0, diamonds = ?", kDiamonds);
  const Price offer = Tables(res_folder()).exchange.front();

  int acknowledged = 0;
  // Each round checks what the kill in the round before left behind, so the final 0 mostly serves
  // to check the round of 50.
  for (const int milliseconds : {5, 20, 50, 0}) {
    RunningProgram running(data);
    WireClient player(running.url());
    const Json::Value purse = player.log_in("someone", kPassword)["base_info"];
    const int made = purse["coin"].asInt() / offer.coins;
    // The kill can fall after a purchase is stored but before its reply arrives, so one more than
    // counted is right and one fewer is a lost change. With 7 acknowledged, 7 or 8 pass.
    EXPECT_THAT(made, testing::AnyOf(acknowledged, acknowledged + 1));
    EXPECT_EQ(purse["gold"], kDiamonds - made * offer.diamonds);

    acknowledged = made;
    // The loop runs until a purchase fails, which the kill below brings about. The future's
    // destructor waits for it at the end of the round, before player is destroyed and before
    // acknowledged is read again.
    const auto buying = std::async(std::launch::async, [&] {
      while (player.send(1003, {{"id", 1}}).status == 0) ++acknowledged;
    });
    buying.wait_for(std::chrono::milliseconds(milliseconds));
    running.stop(SIGKILL);
  }
}

}  // namespace
}  // namespace heartroom::server
