#include "server/model/sessions.h"

#include "server/model/secrets.h"

namespace heartroom::server {
namespace {

constexpr int kPassSeconds = 30 * 60;
/// Passes from as many addresses at once: a player's devices, each about to log in.
constexpr int kLoginPassesKept = 8;
constexpr int kSessionSeconds = 7 * 24 * 60 * 60;
/// A replaced session is kept so that its device hears that the player logged in elsewhere. Every
/// login replaces one at no cost, so only the latest are kept: an older device is asked to log in
/// again instead.
constexpr int kReplacedSessionsKept = 8;
/// Home, work, a phone's network and one more.
constexpr int kUsualPlacesKept = 4;
constexpr int kUsualPlaceSeconds = 4 * 7 * 24 * 60 * 60;

}  // namespace

void grant_login_pass(World& world, int player_id, const std::string& peer) {
  world.db.run("REPLACE INTO login_passes VALUES (?, ?, ?)", player_id, peer,
               world.now.seconds + kPassSeconds);
  // A pass costs its peer nothing but an address, so the player keeps only his latest few.
  world.db.run(
      "DELETE FROM login_passes WHERE player_id = ?1 AND (expires_at <= ?2 OR peer NOT IN "
      "(SELECT peer FROM login_passes WHERE player_id = ?1 ORDER BY expires_at DESC LIMIT ?3))",
      player_id, world.now.seconds, kLoginPassesKept);
}

bool has_login_pass(World& world, int player_id, const std::string& peer) {
  return world.db.number(
      "SELECT 1 FROM login_passes WHERE player_id = ? AND peer = ? AND expires_at > ?", player_id,
      peer, world.now.seconds);
}

std::string open_session(World& world, int player_id, const std::string& peer) {
  Database& db = world.db;
  db.run("DELETE FROM login_passes WHERE player_id = ? AND peer = ?", player_id, peer);
  db.run("DELETE FROM sessions WHERE player_id = ? AND replaced AND expires_at <= ?", player_id,
         world.now.seconds);
  db.run("UPDATE sessions SET replaced = 1 WHERE player_id = ?", player_id);
  db.run(
      "DELETE FROM sessions WHERE player_id = ?1 AND digest NOT IN "
      "(SELECT digest FROM sessions WHERE player_id = ?1 ORDER BY expires_at DESC LIMIT ?2)",
      player_id, kReplacedSessionsKept);
  std::string session_id = random_session_id();
  db.run("INSERT INTO sessions VALUES (?, ?, ?, 0)", player_id, secret_digest(session_id),
         world.now.seconds + kSessionSeconds);
  return session_id;
}

Status session_status(World& world, int player_id, const std::string& session_id) {
  const Json::Value session =
      world.db.row("SELECT expires_at, replaced FROM sessions WHERE player_id = ? AND digest = ?",
                   player_id, secret_digest(session_id));
  if (session["replaced"].asBool()) return Status::kLoggedInElsewhere;
  const bool is_live = !session.isNull() && session["expires_at"].asInt64() > world.now.seconds;
  return is_live ? Status::kOk : Status::kNotLoggedIn;
}

bool renew_session(World& world, int player_id, const std::string& session_id) {
  return world.db.run(
      "UPDATE sessions SET expires_at = ? WHERE player_id = ? AND digest = ? AND NOT replaced",
      world.now.seconds + kSessionSeconds, player_id, secret_digest(session_id));
}

void note_usual_place(World& world, int player_id, const std::string& peer) {
  world.db.run("REPLACE INTO usual_places VALUES (?, ?, ?)", player_id, peer, world.now.seconds);
  world.db.run(
      "DELETE FROM usual_places WHERE player_id = ?1 AND (last_at <= ?2 OR peer NOT IN "
      "(SELECT peer FROM usual_places WHERE player_id = ?1 ORDER BY last_at DESC LIMIT ?3))",
      player_id, world.now.seconds - kUsualPlaceSeconds, kUsualPlacesKept);
}

void forget_usual_place(World& world, int player_id, const std::string& peer) {
  world.db.run("DELETE FROM usual_places WHERE player_id = ? AND peer = ?", player_id, peer);
}

bool is_usual_place(World& world, int player_id, const std::string& peer) {
  return world.db.number(
      "SELECT 1 FROM usual_places WHERE player_id = ? AND peer = ? AND last_at > ?", player_id,
      peer, world.now.seconds - kUsualPlaceSeconds);
}

}  // namespace heartroom::server
