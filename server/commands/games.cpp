/*
 * Starts and finishes the small games, at home or with a friend's companion. A start leaves a row
 * in open_games and a finish must find and remove that row before it pays, so each start pays at
 * most once. Rounds at home cost energy and are limited by companion and game, while a visit is
 * limited to one a day for each friend and game.
 */
#include "server/commands/commands.h"
#include "server/model/records.h"
#include "server/model/social.h"

namespace heartroom::server {
namespace {

constexpr int kNightGame = 5;
constexpr int kRoundsPerDay = 10;
constexpr int kHomeExp = 40;
constexpr int kHomeMood = 10;
constexpr int kVisitCoins = 100;
constexpr int kVisitMood = 5;

int requested_game(const Fields& data) {
  const int game = data.integer("live_id");
  require(game >= 1 && game <= kGames, Status::kNoSuchGame);
  return game;
}

bool is_open(int game, const Moment& now) {
  // Open from 22:00 to 00:59; the other games have no hours.
  return game != kNightGame || now.hour >= 22 || now.hour == 0;
}

/// Losses and quits are never reported, so a new game simply replaces the open one.
void open_game(const Player& player, const Companion& partner, int game) {
  // The host is the companion's owner: the friend on a visit, the player himself at home.
  player.db().run("REPLACE INTO open_games VALUES (?, ?, ?, ?)", player.id(), partner.owner().id(),
                  partner.id(), game);
}

void close_game(const Player& player, const Companion& partner, int game) {
  // The delete is check and use in one: a finish that is repeated, or that names another companion
  // or game than the start, removes no row and is refused.
  require(player.db().run("DELETE FROM open_games "
                          "WHERE player_id = ? AND host_id = ? AND pet_id = ? AND live_id = ?",
                          player.id(), partner.owner().id(), partner.id(), game),
          Status::kGameNotStarted);
}

Json::Value start_at_home(Player& player, const Fields& data) {
  const Companion companion(player, data.integer("pet_id"));
  const int game = requested_game(data);
  require(is_open(game, player.world().now), Status::kNoSuchGame);
  // A round in the lesson costs no energy and does not count towards the day's ten.
  if (!is_in_game_lesson(player)) {
    player.spend_energy(game_cost(companion, game));
    // Counted apart for each companion and game. The count includes this round, so the tenth
    // passes and the eleventh is refused.
    require(player.today().add(kGameStarted, companion.id(), game) <= kRoundsPerDay,
            Status::kPlayedEnough);
    open_game(player, companion, game);
  }
  return player.reply({{"lives", lives(companion)}});
}

Json::Value finish_at_home(Player& player, const Fields& data) {
  Companion companion(player, data.integer("pet_id"));
  close_game(player, companion, requested_game(data));
  // A round that was not won is still closed, and just pays nothing.
  if (data.flag("succ")) {
    companion.cheer_up(kHomeMood);
    player.record(deed::kGameWon);
    if (!player.in_tutorial()) player.receive({Prize::kExp, kHomeExp});
  }
  return player.reply({{"lives", lives(companion)}, {"pet_info", pet_info(companion)}});
}

Json::Value start_at_friend(Player& player, const Fields& data) {
  const Player host = friend_of(player, data.decimal("other_id"));
  const Companion companion(host, data.integer("pet_id"));
  const int game = requested_game(data);
  require(is_open(game, player.world().now), Status::kFriendGameClosed);
  require(companion.is_presentable(), Status::kCleanHimFirst);
  // Claimed after the other checks, so a closed game or an uncleaned companion does not use up the
  // day's visit. Another game with the same friend has a claim of its own.
  require(player.today().claim(kPlayedAtFriend, host.id(), game), Status::kAlreadyPlayedThere);
  open_game(player, companion, game);
  return object({{"shower", own_record(player)}});
}

/// It pays no experience, because its end card could not show a level-up.
Json::Value finish_at_friend(Player& player, const Fields& data) {
  const Player host = friend_of(player, data.decimal("other_id"));
  Companion companion(host, data.integer("pet_id"));
  close_game(player, companion, requested_game(data));
  // The friend's companion is cheered up, not the player's own. The message then lets the friend
  // collect energy for the visit.
  companion.cheer_up(kVisitMood);
  send_message(player, host, MessageType::kPlayedWithCompanion);
  player.record(deed::kGameWon);
  player.receive({Prize::kCoins, kVisitCoins});
  return player.reply();
}

}  // namespace

std::vector<Command> game_commands() {
  return {{221, start_at_friend, kSocialLevel},
          {222, finish_at_friend, kSocialLevel},
          {501, start_at_home},
          {502, finish_at_home}};
}

}  // namespace heartroom::server
