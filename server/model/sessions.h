#pragma once

#include <string>

#include "server/model/World.h"
#include "server/wire/Status.h"

namespace heartroom::server {

/// Remembers that this peer has proved its right to the account, for the two commands that follow
/// with nothing but the account's name.
void grant_login_pass(World& world, int player_id, const std::string& peer);
bool has_login_pass(World& world, int player_id, const std::string& peer);

/// Uses up the pass, replaces the player's other sessions and returns the new id.
std::string open_session(World& world, int player_id, const std::string& peer);
/// kOk, kLoggedInElsewhere or kNotLoggedIn.
Status session_status(World& world, int player_id, const std::string& session_id);
/// Gives the player's latest session a new lifetime; false for any other id.
bool renew_session(World& world, int player_id, const std::string& session_id);

/// The account's right password came from the peer, which is now one of the owner's usual places:
/// the latest few that gave it in the last weeks. They outlive a restart, and one login elsewhere
/// leaves the others in place.
void note_usual_place(World& world, int player_id, const std::string& peer);
/// A wrong password came from the peer, which is no usual place until the right one comes again.
void forget_usual_place(World& world, int player_id, const std::string& peer);
bool is_usual_place(World& world, int player_id, const std::string& peer);

}  // namespace heartroom::server
