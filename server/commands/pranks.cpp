/*
 * Sells pranks, plays them on friends' companions and cleans off the marks. Commands about a
 * companion first settle whose home is meant, through friend_of or by comparing ids, then build
 * the Companion from that player and the pet id sent. Marks are database rows that name their
 * author, which tells a visitor's own from the rest.
 */
#include "server/model/pranks.h"

#include "server/commands/commands.h"
#include "server/model/residents.h"
#include "server/model/social.h"

namespace heartroom::server {
namespace {

// Kinds count from 1, so kind 1 stands at index 0 of the counts.
int requested_kind(const Fields& data) { return data.integer("type", 1, kPrankKinds); }

Json::Value visit_friend(Player& player, const Fields& data) {
  const Player host = friend_of(player, data.decimal("other_id"));
  Companion companion(host, data.integer("pet_id"));
  tidy_resident_home(companion);
  Json::Value own_marks;
  own_marks[player.public_id()][std::to_string(companion.id())] =
      array_of(companion.marks(player.id()));
  return object({{"level", host.level()},
                 {"vip", 0},
                 {"energy", host.energy()},
                 {"mood", companion.mood()},
                 {"clothes_flag", companion.costume()},
                 {"already_recv_xiuru_times", array_of(companion.marks())},
                 {"recv_xiuru_times", own_marks},
                 {"now_time", player.world().now.clock_record()}});
}

Json::Value buy_pack(Player& player, const Fields& data) {
  buy_pranks(player, requested_kind(data));
  return player.reply({{"times", array_of(pranks_left(player))}});
}

Json::Value leave_mark(Player& player, const Fields& data) {
  const Player host = friend_of(player, data.decimal("other_id"));
  Companion victim(host, data.integer("pet_id"));
  play_prank(player, victim, requested_kind(data));
  return player.reply({{"times", array_of(pranks_left(player))}});
}

// Deletes at most one mark, the one with the lowest id. When none qualifies, min(id) is NULL,
// which equals no id, so nothing goes.
bool remove_mark(const Companion& companion, int kind, int spared_author_id) {
  return companion.owner().db().run(
      "DELETE FROM marks WHERE id = (SELECT min(id) FROM marks "
      "WHERE player_id = ? AND pet_id = ? AND kind = ? AND author_id != ?)",
      companion.owner().id(), companion.id(), kind, spared_author_id);
}

/// A mark that somebody else has cleaned meanwhile counts as cleaned.
Json::Value clean_mark(Player& player, const Fields& data) {
  const int kind = requested_kind(data);
  const int host_id = data.decimal("other_id");
  if (host_id == player.id()) {
    Companion companion(player, data.integer("pet_id"));
    // Passes 0 and not the player's id, so his own marks are not held back here.
    remove_mark(companion, kind, 0);
    // Counted after the removal, so the costume goes along with the last mark of whatever kind.
    if (companion.marks() == PrankCounts{}) companion.set_costume(0);
  } else {
    const Player host = friend_of(player, host_id);
    const Companion companion(host, data.integer("pet_id"));
    // Refuses if nothing was deleted though marks of the kind remain, for those are the player's
    // own. With one mark of kind 2, left by him, marks().at(1) is 1 and he is refused; at 0 the
    // command succeeds.
    require(remove_mark(companion, kind, player.id()) || companion.marks().at(kind - 1) == 0,
            Status::kOwnPrank);
  }
  return player.reply();
}

/// The room shows him spotless after either command, whatever arrived since it was built.
Json::Value clean_everything(Player& player, const Fields& data) {
  require(data.decimal("other_id") == player.id(), Status::kNotYours);
  Companion companion(player, data.integer("pet_id"));
  companion.remove_marks();
  companion.set_costume(0);
  return player.reply();
}

}  // namespace

std::vector<Command> prank_commands() {
  return {{107, buy_pack},
          {220, visit_friend, kSocialLevel},
          {227, leave_mark, kSocialLevel},
          {228, clean_mark, kSocialLevel},
          {915, clean_everything},
          {916, clean_everything}};
}

}  // namespace heartroom::server
