#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "server/Server.h"
#include "server/wire/Fields.h"

namespace {

using namespace heartroom::server;

constexpr int kHighestPort = 65535;

std::string default_data_dir() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home == '/') return std::string(data_home) + "/heartroom";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/heartroom";
}

std::string res_dir_beside_program() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "res";
}

void set_address(ServerOptions& options, const std::string& address) {
  const std::size_t colon = address.rfind(':');
  options.host = address.substr(0, colon);
  // An IPv6 host may come in brackets, as the server writes its own address.
  if (options.host.size() > 2 && options.host.front() == '[' && options.host.back() == ']') {
    options.host = options.host.substr(1, options.host.size() - 2);
  }
  options.port = colon == std::string::npos ? -1 : decimal_value(address.substr(colon + 1));
  if (options.host.empty() || options.port < 0 || options.port > kHighestPort) {
    throw std::runtime_error("--listen takes HOST:PORT, not " + address);
  }
}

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
void add_rate_option(CLI::App& app, const std::string& name, Rate& rate,
                     const std::string& description) {
  app.add_option_function<std::vector<int>>(
         name,
         [&rate](const std::vector<int>& given) {
           rate = {.at_once = given[0], .seconds_each = given[1]};
         },
         description)
      ->expected(2)
      ->type_name("COUNT SECONDS")
      ->check(CLI::PositiveNumber)
      ->default_str(std::to_string(rate.at_once) + " " + std::to_string(rate.seconds_each));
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
  std::string address = "127.0.0.1:8650";
  AccountSeed seed;

  CLI::App app("The Heartroom game server. It speaks plain HTTP: use it on a trusted network.");
  app.option_defaults()->always_capture_default();
  app.add_option("--listen", address, "Where to listen; port 0 takes any free port")
      ->type_name("HOST:PORT");
  app.add_option("--data-dir", options.data_dir, "Where the database is kept")->type_name("DIR");
  int deadline_seconds = static_cast<int>(
      std::chrono::duration_cast<std::chrono::seconds>(options.request_deadline).count());
  app.add_option("--request-deadline", deadline_seconds,
                 "How long a request may take to arrive whole before its connection is closed")
      ->type_name("SECONDS")
      ->check(CLI::PositiveNumber);
  app.add_option("--connections-per-address", options.connections_per_address,
                 "How many connections one address may hold open")
      ->type_name("COUNT")
      ->check(CLI::PositiveNumber);
  app.add_option("--connections", options.connections,
                 "How many connections all addresses together may hold open; fewer if the limit "
                 "of open files leaves less room")
      ->type_name("COUNT")
      ->check(CLI::PositiveNumber);
  add_rate_option(app, "--new-accounts-per-address", options.new_accounts_per_address,
                  "How many new accounts, registered or guests, one address may make at once, and "
                  "how many seconds each takes to come back");
  add_rate_option(app, "--password-checks-per-address", options.password_checks_per_address,
                  "How many logins and registrations one address may try at once, and how many "
                  "seconds each takes to come back");
  add_rate_option(app, "--wrong-passwords-per-account", options.wrong_passwords_per_account,
                  "How many wrong passwords one account takes at once before its logins are "
                  "refused, and how many seconds each takes to come back");
  CLI::App* add = app.add_subcommand(
      "add-account",
      "Add an account that is past the tutorial; its password, 6 to 16 letters or digits, is read "
      "from stdin");
  add->fallthrough();
  add->add_option("NAME", seed.name, "The account's name: 6 to 18 letters or digits")->required();
  add->add_option("--level", seed.level, "Its level, 5 or more");
  CLI11_PARSE(app, argc, argv);

  if (add->parsed()) {
    add_account_from_input(options, seed);
  } else {
    set_address(options, address);
    options.request_deadline = std::chrono::seconds(deadline_seconds);
    serve_until_signalled(options);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "heartroom-server: " << error.what() << '\n';
  return EXIT_FAILURE;
}
