#pragma once

#include <array>
#include <optional>
#include <string>

#include "server/model/Player.h"
#include "server/model/ServerOptions.h"

namespace heartroom::server {

/// The tutorial's wardrobe. Ownership reaches the game only at login, so they come with the
/// account.
inline constexpr std::array kFirstGarments = {30001, 40001, 60001};

/// Refuses an account name or a password that the login screen could not send.
void check_credentials(const std::string& account, const std::string& password);
/// Refuses a player's or a companion's name that is blank (no character in it shows), too long,
/// forbidden, or that holds a control or format character.
void check_name(const Tables& tables, const std::string& name);

/// The player's id, or 0.
int find_account(World& world, const std::string& account);
/// A player at level 0 who has no name yet. A guest has no password.
int create_account(World& world, const std::string& account,
                   const std::optional<std::string>& password_hash);
void name_player(World& world, int player_id, const std::string& nickname, int gender);
int create_seeded_account(World& world, const AccountSeed& seed, const std::string& password_hash);

/// What the end of the tutorial brings: the first friends and a letter.
void finish_tutorial(Player& player);

}  // namespace heartroom::server
