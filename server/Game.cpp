/*
 * Turns a request into a JSON reply through a table of handlers keyed by command id, which the
 * constructor fills before it prepares the database. A request is parsed and run at once unless it
 * hashes a password; then answer hands back the work for its caller to run later. Either way
 * respond turns what the work returns or throws into a status, and run gives the handler one
 * transaction and one moment in time.
 */
#include "server/Game.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "server/model/accounts.h"
#include "server/model/residents.h"
#include "server/store/schema.h"

namespace heartroom::server {
namespace {

std::string database_path(const std::string& data_dir) {
  std::error_code error;
  if (std::filesystem::create_directories(data_dir, error)) {
    // Only a directory made just now is narrowed to its owner; one that exists keeps its
    // permissions. Both calls report into error, so the one check below covers them.
    std::filesystem::permissions(data_dir, std::filesystem::perms::owner_all, error);
  }
  if (error) throw std::runtime_error("cannot create " + data_dir + ": " + error.message());
  return data_dir + "/" + kDatabaseFile;
}

const char* explain_refused_seed(Status status, bool credentials_passed) {
  switch (status) {
    case Status::kAccountExists:
      return "the account exists already";
    case Status::kNicknameTaken:
      return "the nickname is taken";
    case Status::kAccountLength:
      return "an account name has 6 to 18 letters or digits, as the login screen allows";
    case Status::kPasswordLength:
      return "a password has 6 to 16 letters or digits, as the login screen allows";
    case Status::kLevelTooLow:
      return "the level must lie between the tutorial's end and the top level";
    case Status::kNoSuchCompanion:
      return "there is no such companion";
    default:
      // The remaining refusals are told apart by how far add_account got, before or after the
      // credentials passed.
      return credentials_passed
                 ? "the nickname is blank, too long, forbidden or holds a character that shows "
                   "nothing"
                 : "an account name and a password hold only the letters A to Z and a to z and "
                   "the digits 0 to 9";
  }
}

}  // namespace

Game::Game(const ServerOptions& options)
    : options_(options),
      tables_(options.res_dir),
      database_(database_path(options.data_dir)),
      hasher_(options.cheap_password_hashing),
      random_(options.random_seed.value_or(std::random_device()())),
      new_accounts_(options.new_accounts_per_address),
      password_checks_(options.password_checks_per_address),
      wrong_passwords_(options.wrong_passwords_per_account) {
  // Login handlers go in as they are, without the authentication and the reach check that wrap the
  // other commands.
  for (const LoginCommand& command : login_commands()) handlers_[command.id] = command.handler;
  for (const auto feature : {companion_commands, daily_commands, friend_commands, game_commands,
                             mail_commands, prank_commands, profile_commands, progress_commands,
                             shop_commands, story_commands, work_commands}) {
    for (const Command& command : feature()) {
      // The command is captured by copy, since the handler outlives the loop variable.
      handlers_[command.id] = [command](Arrival& arrival) {
        Player player = authenticate(arrival);
        require_reach(command, player, arrival.request.data);
        return command.handler(player, arrival.request.data);
      };
    }
  }

  Transaction transaction(database_);
  World world = world_now();
  // The residents are settled only when create_schema returns true, and the commit comes once both
  // steps are done.
  if (create_schema(database_)) settle_residents(world);
  transaction.commit();
  database_.checkpoint_beside();
}

Game::Answer Game::answer(std::string_view body, const Route& route) {
  // Shared, because the work in later runs after this call has returned.
  const auto request = std::make_shared<Request>();
  std::function<std::string()> later;
  Standing standing;
  std::string reply = respond(*request, [&] {
    request->parse(body);
    if (!hashes_password(request->command)) return run(*request, route);
    // Decided before the command waits to hash, so a refusal costs no hash and no write.
    const std::int64_t seconds = seconds_now();
    require(password_checks_.take(route.peer_address, seconds), Status::kLoginBarred);
    {
      const Transaction reading(database_);
      World world = world_now();
      standing.at_home = bar_guessed_account(world, *request, route, wrong_passwords_);
    }
    // Set only after the checks above, so a refusal there leaves it empty.
    later = [this, request, route] {
      return respond(*request, [&] { return run(*request, route); });
    };
    // The throw ends in respond as a busy reply, which goes back to the caller together with
    // later.
    throw Refusal{Status::kServerBusy};
  });
  return {std::move(reply), std::move(later), standing};
}

std::string Game::respond(const Request& request, const std::function<Json::Value()>& work) {
  Json::Value reply;
  Status status = Status::kOk;
  try {
    // The work runs before the field is made, so a refused or failed command has no result in its
    // reply.
    reply["result"] = work();
  } catch (const Refusal& refusal) {
    status = refusal.status;
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "server: command %d failed: %s\n", request.command, fault.what());
    status = Status::kServerFault;
  }
  // The command is read only after the work has run, because in answer it is the work that parses
  // the request.
  return json_text(with(std::move(reply), {{"cmd_id", request.command}, {"status", status}}));
}

Json::Value Game::run(const Request& request, const Route& route) {
  const auto handler = handlers_.find(request.command);
  // An unknown id is refused before a transaction is opened for it.
  require(handler != handlers_.end(), Status::kBadRequest);
  Transaction transaction(database_);
  World world = world_now();
  Arrival arrival{world,         request,         route,
                  transaction,   hasher_,         options_.client_token,
                  new_accounts_, wrong_passwords_};
  Json::Value result = handler->second(arrival);
  // A handler that throws skips this commit, and respond turns the exception into a status.
  transaction.commit();
  return result;
}

int Game::add_account(const AccountSeed& seed) {
  bool credentials_passed = false;
  try {
    check_credentials(seed.name, seed.password);
    credentials_passed = true;
    // Hashing comes before the transaction opens, so that its time is not spent inside one.
    const std::string hash = hasher_.hash(seed.password);
    Transaction transaction(database_);
    World world = world_now();
    const int id = create_seeded_account(world, seed, hash);
    transaction.commit();
    return id;
  } catch (const Refusal& refusal) {
    throw std::runtime_error("cannot add " + seed.name + ": " +
                             explain_refused_seed(refusal.status, credentials_passed));
  }
}

std::int64_t Game::seconds_now() const {
  // The password check limit and each World read this one clock, so a clock given in the options
  // moves both.
  return options_.clock ? options_.clock() : std::time(nullptr);
}

World Game::world_now() { return {database_, tables_, random_, Moment(seconds_now())}; }

}  // namespace heartroom::server
