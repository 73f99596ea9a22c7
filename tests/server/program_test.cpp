#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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
  explicit RunningProgram(const TemporaryFolder& data, const std::string& setup = "",
                          const std::string& options = "")
      : output_(popen(
            (setup + "echo $$; exec " + program(data) + " --listen 127.0.0.1:0 " + options).c_str(),
            "r")) {
    char url[100] = "";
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
    if (pid_ > 0) kill(pid_, signal);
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
    if (line.starts_with("Max open files") && words.ignore(14) >> soft >> hard) return {soft, hard};
  }
  return {};
}

int add_account_by_command(const TemporaryFolder& data) {
  return std::system(
      ("echo " + std::string(kPassword) + " | " + program(data) + " add-account someone --level 9")
          .c_str());
}

TEST(Program, AddsAnAccountWhileServingAndStopsCleanly) {
  const TemporaryFolder data;
  RunningProgram running(data);
  EXPECT_EQ(add_account_by_command(data), 0);
  EXPECT_NE(add_account_by_command(data), 0);
  EXPECT_EQ(WireClient(running.url()).log_in("someone", kPassword)["base_info"]["level"], 9);
  EXPECT_EQ(running.stop(SIGTERM), 0);
}

TEST(Program, SaysWhyItRefusesAnAccountThatCouldNeverLogIn) {
  const TemporaryFolder data;
  const std::string command = "echo " + std::string(kPassword) + " | " + program(data) +
                              " add-account " + std::string(19, 'a') + " 2>&1";
  std::FILE* output = popen(command.c_str(), "r");
  std::string said(200, '\0');
  said.resize(std::fread(said.data(), 1, said.size(), output));
  EXPECT_NE(pclose(output), 0);
  EXPECT_EQ(said, "heartroom-server: cannot add " + std::string(19, 'a') +
                      ": an account name has 6 to 18 letters or digits, as the login screen "
                      "allows\n");
}

TEST(Program, KeepsRoomForAFreshRequestWithinItsLimitOfOpenFiles) {
  // Each idle peer holds a descriptor of the program's, so these would take every one.
  constexpr int kLimit = 160;
  constexpr int kIdle = 200;
  const std::string limit = std::to_string(kLimit);
  const struct {
    const char* name;
    std::string setup;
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
  for (const int milliseconds : {5, 20, 50, 0}) {
    RunningProgram running(data);
    WireClient player(running.url());
    const Json::Value purse = player.log_in("someone", kPassword)["base_info"];
    const int made = purse["coin"].asInt() / offer.coins;
    EXPECT_THAT(made, testing::AnyOf(acknowledged, acknowledged + 1));
    EXPECT_EQ(purse["gold"], kDiamonds - made * offer.diamonds);

    acknowledged = made;
    const auto buying = std::async(std::launch::async, [&] {
      while (player.send(1003, {{"id", 1}}).status == 0) ++acknowledged;
    });
    buying.wait_for(std::chrono::milliseconds(milliseconds));
    running.stop(SIGKILL);
  }
}

}  // namespace
}  // namespace heartroom::server
