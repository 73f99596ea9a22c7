/*
 * Lets callers in and checks the sessions of those who are in. Checking a password or admitting a
 * guest leaves a login pass for the caller's address; 904 turns the pass into a session, and 905
 * renews a session under the same id. Registering grants no pass, so a password check has to
 * follow it. Limits by address and by account are applied before the costly hashing, and
 * authenticate and require_reach guard the commands of players who are logged in.
 */
#include "server/commands/commands.h"
#include "server/model/accounts.h"
#include "server/model/records.h"
#include "server/model/residents.h"
#include "server/model/sessions.h"

namespace heartroom::server {
namespace {

constexpr int kNetId = 1;
constexpr int kHeartbeatSeconds = 50;
constexpr std::size_t kLongestDeviceId = 128;

Json::Value select_server(Arrival& arrival) {
  // The one command here that asks for the client token; its reply tells the game where to send
  // the rest.
  require(arrival.request.token == arrival.client_token, Status::kBadRequest);
  return object({{"ip_port", arrival.route.game_url}, {"netid", kNetId}});
}

/// Decided before any hashing or write, so that a flood of new accounts costs the server nothing.
void take_new_account_turn(Arrival& arrival) {
  require(arrival.new_accounts.take(arrival.route.peer_address, arrival.world.now.seconds),
          Status::kLoginBarred);
}

Json::Value register_account(Arrival& arrival) {
  const std::string account = arrival.request.data.text("account");
  const std::string password = arrival.request.data.text("password");
  // The order runs from cheap to costly: the form of the credentials, then a lookup, then the
  // address's turn, and the hash last.
  check_credentials(account, password);
  // A name that is taken uses no turn, and is refused without a hash.
  require(find_account(arrival.world, account) == 0, Status::kAccountExists);
  take_new_account_turn(arrival);
  std::string hash;
  arrival.transaction.step_aside([&] { hash = arrival.hasher.hash(password); });
  create_account(arrival.world, account, hash);
  return {};
}

// Gives one of three results, which the callers tell apart by "password_hash": null for the whole
// row if there is no such account, a null hash for a guest, and a string for an account with a
// password.
Json::Value credentials_of(World& world, const std::string& account) {
  return world.db.row("SELECT id, password_hash FROM players WHERE id = ?",
                      find_account(world, account));
}

/// The account is checked again here, as the wrong passwords that waited to hash before it count.
Json::Value check_password(Arrival& arrival) {
  World& world = arrival.world;
  const std::string password = arrival.request.data.text("password");
  const std::string account = arrival.request.data.text("account");
  const Json::Value known = credentials_of(world, account);
  // Refuses unknown names and guest accounts alike, before any time is spent on hashing.
  require(known["password_hash"].isString(), Status::kNoSuchAccount);
  const int id = known["id"].asInt();
  const std::string& address = arrival.route.peer_address;
  const bool from_usual_place =
      bar_guessed_account(world, arrival.request, arrival.route, arrival.wrong_passwords);
  bool matches = false;
  arrival.transaction.step_aside(
      [&] { matches = arrival.hasher.matches(password, known["password_hash"].asString()); });
  if (!matches) {
    arrival.wrong_passwords.note_wrong(account, world.now.seconds);
    // One wrong password costs the address its place among the usual ones, so its next tries fall
    // under the limit for strangers.
    if (from_usual_place) {
      forget_usual_place(world, id, address);
      // Kept, though the check is refused.
      arrival.transaction.commit();
    }
    // Thrown after the commit above, so the refusal does not bring the forgotten place back.
    throw Refusal{Status::kWrongCredentials};
  }
  // A right password makes this address a usual place, which keeps the owner able to log in from
  // it while others' wrong guesses bar strangers.
  note_usual_place(world, id, address);
  grant_login_pass(world, id, address);
  return {};
}

// The device's id serves as the account name, so a guest who returns from the same device finds
// the same account.
Json::Value admit_guest(Arrival& arrival) {
  const std::string device = arrival.request.data.text("account");
  require(!device.empty() && device.size() <= kLongestDeviceId, Status::kAccountLength);
  const Json::Value known = credentials_of(arrival.world, device);
  // Null both for an unknown device and for a known guest. A name that belongs to an account with
  // a password is refused, or it could be entered here without one.
  require(known["password_hash"].isNull(), Status::kWrongCredentials);
  // A returning guest uses no turn, so a busy address can bar new guests but not known ones.
  if (known.isNull()) take_new_account_turn(arrival);
  const int id = known.isNull() ? create_account(arrival.world, device, {}) : known["id"].asInt();
  grant_login_pass(arrival.world, id, arrival.route.peer_address);
  return {};
}

/// A live session counts as well as a pass: the name screen starts over from 904 when a later step
/// fails. The refusal is not kNotLoggedIn, which the game would answer with an equally vain 905.
int admitted_player_id(Arrival& arrival) {
  World& world = arrival.world;
  const int id = find_account(world, arrival.request.data.text("account"));
  // The pass holds for the address it was granted to, while the session is recognised by the id
  // that the request carries.
  require(has_login_pass(world, id, arrival.route.peer_address) ||
              session_status(world, id, arrival.request.session_id) == Status::kOk,
          Status::kWrongCredentials);
  return id;
}

Json::Value check_account(Arrival& arrival) {
  const Player player(arrival.world, admitted_player_id(arrival));
  // Tells the game whether the player has a nickname yet; if not, 904 can bring one.
  return object({{"user_flag", !player.nickname().empty()}});
}

Json::Value login_reply(const Player& player, const std::string& session_id) {
  // Starts as an object, so that a player without garments gets {} and not null.
  Json::Value clothes = object();
  for (const auto& garment :
       player.db().rows("SELECT item_id, wearer FROM garments WHERE player_id = ?", player.id())) {
    clothes[garment["item_id"].asString()] = garment["wearer"];
  }
  return player.reply({{"user_id", player.id()},
                       {"session_id", session_id},
                       {"news", news(player)},
                       {"clothes", clothes},
                       {"skins", skins(player)},
                       {"energy_buy", energy_offer(player)}});
}

void note_login(World& world, int player_id) {
  // Both assignments see the row as it was before the update, so first_login compares today with
  // the previous login day: 1 on the first login of a day, 0 on later ones.
  world.db.run("UPDATE players SET first_login = login_day != ?1, login_day = ?1 WHERE id = ?2",
               world.now.day_key(), player_id);
  // Clears away the tallies of past days and months; those of today, this month and all time are
  // still being counted.
  world.db.run("DELETE FROM tallies WHERE player_id = ? AND period NOT IN (?, ?, ?)", player_id,
               Tallies::kAllTime, world.now.month_key(), world.now.day_key());
}

Json::Value log_in(Arrival& arrival) {
  World& world = arrival.world;
  const Fields& data = arrival.request.data;
  const int id = admitted_player_id(arrival);
  // The nickname is optional, and the gender is read only along with it.
  if (const std::string nickname = data.text("nickname"); !nickname.empty()) {
    name_player(world, id, nickname, data.integer("gender", 1, 2));
  }
  note_login(world, id);
  // Built after the naming and the login note, so the reply shows what both have written.
  Player player(world, id);
  receive_residents(player);
  return login_reply(player, open_session(world, id, arrival.route.peer_address));
}

/// The session keeps its id, so that a repeated 905 or a lost reply locks nobody out.
Json::Value log_in_again(Arrival& arrival) {
  World& world = arrival.world;
  const std::string& session_id = arrival.request.session_id;
  const int id = find_account(world, arrival.request.data.text("account"));
  // Asked before renewing, because a failed renewal answers kWrongCredentials and would hide that
  // the account is in use elsewhere.
  require(session_status(world, id, session_id) != Status::kLoggedInElsewhere,
          Status::kLoggedInElsewhere);
  require(renew_session(world, id, session_id), Status::kWrongCredentials);
  return login_reply(Player(world, id), session_id);
}

Json::Value heartbeat(Arrival& arrival) {
  const Moment& now = arrival.world.now;
  Json::Value reply = with(now.clock_record(),
                           {{"token", std::to_string(now.seconds)}, {"tick", kHeartbeatSeconds}});
  // A user id of 0 means that nobody is logged in yet, and such a caller gets the clock alone. Any
  // other id must come with a live session, or the whole heartbeat is refused.
  if (arrival.request.user_id != 0) {
    Player player = authenticate(arrival);
    receive_residents(player);
    reply["news"] = news(player);
  }
  return reply;
}

}  // namespace

Player authenticate(const Arrival& arrival) {
  const Request& request = arrival.request;
  const Status status = session_status(arrival.world, request.user_id, request.session_id);
  // The session's own status is passed on as the refusal, so the game can tell a login elsewhere
  // from a session that is not live for another reason.
  require(status == Status::kOk, status);
  return {arrival.world, request.user_id};
}

void require_reach(const Command& command, const Player& player, const Fields& data) {
  if (player.level() >= command.level) return;
  // Below the level, the command passes only if it names the player himself. A command without
  // "other_id" is refused, and has() keeps decimal() from being asked for a missing field.
  require(data.has("other_id") && data.decimal("other_id") == player.id(), Status::kLevelTooLow);
}

// Must be kept in step with the handlers that use the hasher: 906 makes a hash and 907 compares
// one. A guest's 908 does neither.
bool hashes_password(int command) { return command == 906 || command == 907; }

// Serves twice for one login: before the request waits to hash, and again in check_password, when
// wrong passwords noted during the wait count too.
bool bar_guessed_account(World& world, const Request& request, const Route& route,
                         const Guesses& wrong_passwords) {
  if (request.command != 907) return false;
  const std::string account = request.data.text("account");
  const bool from_usual_place =
      is_usual_place(world, find_account(world, account), route.peer_address);
  require(!wrong_passwords.shut_out(account, from_usual_place, world.now.seconds),
          Status::kLoginBarred);
  return from_usual_place;
}

std::vector<LoginCommand> login_commands() {
  return {{900, check_account},  {904, log_in},      {905, log_in_again}, {906, register_account},
          {907, check_password}, {908, admit_guest}, {910, heartbeat},    {999, select_server}};
}

}  // namespace heartroom::server
