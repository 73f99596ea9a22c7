/*
 * Turns a friend's reply into plain numbers and two tallies of prank marks. The full tally is read
 * directly, while read_own_marks picks the player's own share out of an object keyed by visitor.
 */
#include "core/model/LYFriend.h"

#include "core/LYDataManager.h"

namespace heartroom {

void LYFriend::init_with_json(const JsonNode& result) {
  level_ = result["level"].as_int();
  vip_ = result["vip"].as_int();
  energy_ = result["energy"].as_int();
  mood_ = result["mood"].as_int();
  clothes_flag_ = result["clothes_flag"].as_int();
  marks_ = PrankCounts(result["already_recv_xiuru_times"]);
  read_own_marks(result["recv_xiuru_times"]);
}

void LYFriend::read_own_marks(const JsonNode& by_visitor) {
  if (by_visitor.is_null()) log_line("=============== dic == null");
  own_marks_ = {};
  // User ids are numbers here but texts as JSON keys, hence the conversion. The tally was emptied
  // above, so marks from an earlier reply don't linger when the player has no entry.
  for (const auto& [key, counts] : by_visitor[std::to_string(store().getUser_id())].members()) {
    own_marks_.overwrite_with(counts);
  }
  using enum PrankKind;
  log_line("m_hyBBCount,m_hyCCCount,m_hyPPCount,m_hyTTCount = (%d,%d,%d,%d)", own_marks_[kBB],
           own_marks_[kCC], own_marks_[kPP], own_marks_[kTT]);
}

void LYFriend::description() const {
  log_line("------ LYFriend::description() ------");
  log_line("    m_level = %d", level_);
  log_line("    m_vip = %d", vip_);
  log_line("    m_energy = %d", energy_);
  log_line("    m_mood = %d", mood_);
  log_line("------ LYFriend::end() ------\n");
}

}  // namespace heartroom
