#pragma once

#include <vector>

#include "server/model/Guesses.h"
#include "server/model/Player.h"
#include "server/model/secrets.h"
#include "server/wire/Request.h"

namespace heartroom::server {

/// A request from somebody who need not be logged in, with what it takes to let him in.
struct Arrival {
  World& world;
  const Request& request;
  const Route& route;
  Transaction& transaction;
  PasswordHasher& hasher;
  const std::string& client_token;
  /// Turns for new accounts, by address.
  Allowance& new_accounts;
  /// By the account's name.
  Guesses& wrong_passwords;
};

/// A command that checks its caller itself. The handler returns the reply's "result".
struct LoginCommand {
  int id;
  Json::Value (*handler)(Arrival& arrival);
};

/// A command of a player whose session has been checked.
struct Command {
  int id;
  Json::Value (*handler)(Player& player, const Fields& data);
  /// For a command that reaches another player, the level from which the game offers it.
  int level = 0;
};

/// The request's player; refuses unless the request carries his live session.
Player authenticate(const Arrival& arrival);
/// Refuses with 1013, before the command runs, a command that reaches another player from below
/// its level. One whose "other_id" is the player's own reaches nobody, as when he cleans his own
/// companion (228).
void require_reach(const Command& command, const Player& player, const Fields& data);

std::vector<LoginCommand> login_commands();
/// The login commands that hash a password, and so wait for the hasher apart from the others.
bool hashes_password(int command);
/// Refuses a password check, before it waits to hash, on an account that has had too many wrong
/// passwords of late, unless it comes from one of the owner's usual places. Returns whether it
/// does; false for any command but 907.
bool bar_guessed_account(World& world, const Request& request, const Route& route,
                         const Guesses& wrong_passwords);
std::vector<Command> companion_commands();
std::vector<Command> daily_commands();
std::vector<Command> friend_commands();
std::vector<Command> game_commands();
std::vector<Command> mail_commands();
std::vector<Command> prank_commands();
std::vector<Command> profile_commands();
std::vector<Command> progress_commands();
std::vector<Command> shop_commands();
std::vector<Command> story_commands();
std::vector<Command> work_commands();

}  // namespace heartroom::server
