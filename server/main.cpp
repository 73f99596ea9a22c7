#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

#include "server/Server.h"
#include "server/model/Player.h"
#include "server/wire/Fields.h"

namespace {

using namespace heartroom::server;

constexpr int kHighestPort = 65535;
constexpr const char* kDefaultAddress = "127.0.0.1:8650";

std::string default_data_dir() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home == '/') return std::string(data_home) + "/heartroom";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/heartroom";
}

std::string res_dir_beside_program() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "res";
}

/// Takes HOST:PORT, where an IPv6 host may come in brackets, as the server writes its own address.
/// False if the text has no port at all; throws a line for a person if a part of it is wrong.
bool set_address(ServerOptions& options, const std::string& address) {
  const std::size_t colon = address.rfind(':');
  if (colon == std::string::npos || address.find(']', colon) != std::string::npos) return false;
  std::string host = address.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  const int port = decimal_value(address.substr(colon + 1));
  if (host.empty()) throw std::runtime_error("--listen: the host is missing");
  if (port < 0 || port > kHighestPort) {
    throw std::runtime_error("--listen: the port is from 0 to " + std::to_string(kHighestPort));
  }
  options.host = host;
  options.port = port;
  return true;
}

/// The program's settings. Each one that is given wrong stops the program with one line that names
/// it and says what it takes, where CLI11 would say how it failed to read it.
class Settings {
 public:
  /// A setting of one or two whole numbers from `lowest`, as many as `defaults` holds; `take`
  /// receives them. They are read as CLI11 reads an integer, as they always were.
  CLI::Option* add_numbers(CLI::App& app, const std::string& name, const std::vector<int>& defaults,
                           int lowest, const std::function<void(const std::vector<int>&)>& take,
                           const std::string& description) {
    const std::string what =
        std::string(defaults.size() == 1 ? "a whole number" : "two whole numbers") + " from " +
        std::to_string(lowest);
    const std::string too_large = name + " takes " + what + " to " + std::to_string(kMostNumber);
    std::string shown;
    for (const int number : defaults) shown += (shown.empty() ? "" : " ") + std::to_string(number);
    return add(
               app, name, defaults.size(), what,
               [=](const CLI::results_t& given) {
                 std::vector<int> numbers;
                 for (const std::string& text : given) {
                   std::int64_t number = 0;
                   if (!CLI::detail::lexical_cast(text, number) || number < lowest) return false;
                   if (number > kMostNumber) throw std::runtime_error(too_large);
                   numbers.push_back(static_cast<int>(number));
                 }
                 take(numbers);
                 return true;
               },
               description)
        ->default_str(shown);
  }

  /// A setting of one whole number from `lowest`, kept in `number`, which holds its default.
  CLI::Option* add_number(CLI::App& app, const std::string& name, int& number, int lowest,
                          const std::string& description) {
    return add_numbers(
        app, name, {number}, lowest,
        [&number](const std::vector<int>& given) { number = given[0]; }, description);
  }

  /// A setting of one text that `what` describes; `take` refuses it with false, or with a line
  /// of its own.
  CLI::Option* add_text(CLI::App& app, const std::string& name, const std::string& what,
                        const std::function<bool(const std::string&)>& take,
                        const std::string& description) {
    return add(
        app, name, 1, what, [take](const CLI::results_t& given) { return take(given[0]); },
        description);
  }

  /// Throws std::runtime_error with the line of a setting that is given wrong, and CLI11's errors
  /// for the rest.
  void parse(CLI::App& app, int argc, char** argv) const {
    try {
      app.parse(argc, argv);
    } catch (const CLI::ArgumentMismatch&) {
      // Every setting takes the arguments after it, whatever they look like, and its own check
      // counts them; so CLI11 refuses one for too few only when it is the last argument.
      const std::string last = argv[argc - 1];
      const auto refusal = refusals_.find(last.substr(0, last.find('=')));
      if (refusal == refusals_.end()) throw;
      throw std::runtime_error(refusal->second);
    }
  }

 private:
  static constexpr int kMostNumber = std::numeric_limits<int>::max();

  /// A setting of `count` values, each occurrence of them kept apart, which says it takes `what`
  /// when `take` refuses them with false.
  CLI::Option* add(CLI::App& app, const std::string& name, std::size_t count,
                   const std::string& what, const std::function<bool(const CLI::results_t&)>& take,
                   const std::string& description) {
    const std::string refusal = refusals_[name] = name + " takes " + what;
    CLI::Option* option = app.add_option(
        name,
        [=](const CLI::results_t& given) {
          // A second occurrence lies behind a separator, so it can only make more.
          if (given.size() > count) throw std::runtime_error(name + " is given more than once");
          if (given.size() < count || !take(given)) throw std::runtime_error(refusal);
          return true;
        },
        description);
    option->expected(static_cast<int>(count))->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    option->inject_separator();
    return option;
  }

  /// Each setting's line for a person, by its name.
  std::map<std::string, std::string> refusals_;
};

/// Many shells and service managers leave 1,024 open files, too few for a server that every
/// player's game connects to; the hard limit is the administrator's word. The soft one guards
/// programs that use select(), which this one does not. The server's library leaves the limit
/// alone, as a game that runs the server inside itself starts other programs, which inherit it.
void raise_open_file_limit() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
}

/// A rate given as the turns at once and the seconds that each takes to come back.
void add_rate_option(Settings& settings, CLI::App& app, const std::string& name, Rate& rate,
                     const std::string& description) {
  settings
      .add_numbers(
          app, name, {rate.at_once, static_cast<int>(rate.seconds_each)}, 1,
          [&rate](const std::vector<int>& given) {
            rate = {.at_once = given[0], .seconds_each = given[1]};
          },
          description)
      ->type_name("COUNT SECONDS");
}

void serve_until_signalled(const ServerOptions& options) {
  raise_open_file_limit();
  // Blocked before the server's threads start, so that they inherit the mask.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const Server server(options);
  std::cout << "Listening at " << server.url() << std::endl;
  int received = 0;
  sigwait(&signals, &received);
}

void add_account_from_input(const ServerOptions& options, AccountSeed seed) {
  std::getline(std::cin, seed.password);
  const int id = add_account(options, seed);
  std::cout << "Added " << seed.name << " with id " << id << '\n';
}

}  // namespace

int main(int argc, char** argv) try {
  ServerOptions options{.data_dir = default_data_dir(), .res_dir = res_dir_beside_program()};
  AccountSeed seed;

  CLI::App app("The Heartroom game server. It speaks plain HTTP: use it on a trusted network.");
  Settings settings;
  settings
      .add_text(
          app, "--listen", "HOST:PORT",
          [&options](const std::string& address) { return set_address(options, address); },
          "Where to listen; port 0 takes any free port")
      ->type_name("HOST:PORT")
      ->default_str(kDefaultAddress);
  set_address(options, kDefaultAddress);
  settings
      .add_text(
          app, "--data-dir", "a folder",
          [&options](const std::string& folder) {
            options.data_dir = folder;
            return !folder.empty();
          },
          "Where the database is kept")
      ->type_name("DIR")
      ->default_str(options.data_dir);
  int deadline_seconds = static_cast<int>(
      std::chrono::duration_cast<std::chrono::seconds>(options.request_deadline).count());
  settings
      .add_number(app, "--request-deadline", deadline_seconds, 1,
                  "How long a request may take to arrive whole before its connection is closed")
      ->type_name("SECONDS");
  settings
      .add_number(app, "--connections-per-address", options.connections_per_address, 1,
                  "How many connections one address may hold open")
      ->type_name("COUNT");
  settings
      .add_number(app, "--connections", options.connections, 1,
                  "How many connections all addresses together may hold open; fewer if the limit "
                  "of open files leaves less room")
      ->type_name("COUNT");
  add_rate_option(settings, app, "--new-accounts-per-address", options.new_accounts_per_address,
                  "How many new accounts, registered or guests, one address may make at once, and "
                  "how many seconds each takes to come back");
  add_rate_option(settings, app, "--password-checks-per-address",
                  options.password_checks_per_address,
                  "How many logins and registrations one address may try at once, and how many "
                  "seconds each takes to come back");
  add_rate_option(settings, app, "--wrong-passwords-per-account",
                  options.wrong_passwords_per_account,
                  "How many wrong passwords one account takes at once before its logins are "
                  "refused, and how many seconds each takes to come back");
  CLI::App* add = app.add_subcommand(
      "add-account",
      "Add an account that is past the tutorial; its password, 6 to 16 letters or digits, is read "
      "from stdin");
  add->fallthrough();
  add->add_option("NAME", seed.name, "The account's name: 6 to 18 letters or digits")->required();
  settings.add_number(*add, "--level", seed.level, kFreePlayLevel, "Its level, 5 or more")
      ->type_name("LEVEL");
  try {
    settings.parse(app, argc, argv);
  } catch (const CLI::Success& asked) {
    return app.exit(asked);
  }

  if (add->parsed()) {
    add_account_from_input(options, seed);
  } else {
    options.request_deadline = std::chrono::seconds(deadline_seconds);
    serve_until_signalled(options);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "heartroom-server: " << error.what() << '\n';
  return EXIT_FAILURE;
}
