/*
 * Reads and writes counts told apart by player, period, name, subject and detail. add() and
 * claim() insert first and let a conflict decide, so neither has to look beforehand.
 */
#include "server/model/Tallies.h"

namespace heartroom::server {

int Tallies::count(const std::string& what, int subject, int detail) const {
  return db_.number(
      "SELECT count FROM tallies "
      "WHERE player_id = ? AND period = ? AND what = ? AND subject = ? AND detail = ?",
      player_id_, period_, what, subject, detail);
}

// A negative amount takes back, as play_prank does with -1 for each bought prank it uses.
int Tallies::add(const std::string& what, int subject, int detail, int amount) {
  return db_.number(
      "INSERT INTO tallies VALUES (?, ?, ?, ?, ?, ?) "
      "ON CONFLICT DO UPDATE SET count = count + excluded.count RETURNING count",
      player_id_, period_, what, subject, detail, amount);
}

// The row it leaves has count 1, so count() can tell later that the claim was made.
bool Tallies::claim(const std::string& what, int subject, int detail) {
  return db_.run("INSERT OR IGNORE INTO tallies VALUES (?, ?, ?, ?, ?, 1)", player_id_, period_,
                 what, subject, detail);
}

Json::Value Tallies::entries(const std::string& what) const {
  return db_.rows(
      "SELECT subject, detail FROM tallies WHERE player_id = ? AND period = ? AND what = ?",
      player_id_, period_, what);
}

}  // namespace heartroom::server
