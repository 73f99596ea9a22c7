/*
 * Keeps one companion of a player: name, mood, costume, clothes, tasks and the marks left on him.
 * The constructor loads his row and lowers the mood for the time gone by, so no timer is needed.
 * Name, mood and costume are held in memory and written back together by save, while outfit, tasks
 * and marks are read from their tables at each call.
 */
#include "server/model/Companion.h"

#include <algorithm>

namespace heartroom::server {
namespace {

constexpr int kBestMood = 100;
constexpr int kMoodDrop = 5;
constexpr int kTaskSlots = 5;

}  // namespace

Companion::Companion(const Player& owner, int pet_id)
    : owner_(owner), db_(owner.db()), id_(pet_id) {
  const Json::Value row =
      db_.row("SELECT * FROM companions WHERE player_id = ? AND pet_id = ?", owner.id(), id_);
  // Handlers rely on this refusal to turn away a pet_id that the player does not own.
  require(!row.isNull(), Status::kNoSuchCompanion);
  name_ = row["name"].asString();
  costume_ = row["costume"].asInt();

  // The tutorial needs a cheerful companion however long it takes, and residents look after theirs.
  const std::int64_t now = owner.world().now.seconds;
  const bool is_steady = owner.in_tutorial() || owner.is_resident();
  // Taking the earlier of the two times keeps a stored moment that lies ahead of the clock from
  // giving negative drops, which would raise the mood.
  mood_at_ = is_steady ? now : std::min(row["mood_at"].asInt64(), now);
  const std::int64_t drops = (now - mood_at_) / kSecondsPerMoodDrop;
  // A stored mood of 62 after three drops is 47; a long absence stops at 0.
  mood_ = std::max(0, row["mood"].asInt() - static_cast<int>(drops) * kMoodDrop);
  // Moves on by whole drops only, so the part of an interval already waited still counts after a
  // save. Setting it to now would put off the next drop each time.
  mood_at_ += drops * kSecondsPerMoodDrop;
}

Companion Companion::unlock(const Player& owner, int pet_id) {
  owner.db().run("INSERT INTO companions (player_id, pet_id, mood, mood_at) VALUES (?, ?, ?, ?)",
                 owner.id(), pet_id, kStartingMood, owner.world().now.seconds);
  // The row must be in place first, as the constructor reads it and refuses if it is missing.
  Companion companion(owner, pet_id);
  companion.deal_tasks(owner.tables().tasks);
  return companion;
}

bool Companion::is_owned(const Player& owner, int pet_id) {
  return owner.db().number("SELECT 1 FROM companions WHERE player_id = ? AND pet_id = ?",
                           owner.id(), pet_id);
}

std::string Companion::name() const {
  return name_.empty() ? owner_.tables().companions.at(id_).name : name_;
}

void Companion::rename(const std::string& name) {
  name_ = name;
  save();
}

int Companion::seconds_to_mood_drop() const {
  // At least 1 at the moment of loading, since the constructor leaves less than one whole interval
  // behind.
  return static_cast<int>(mood_at_ + kSecondsPerMoodDrop - owner_.world().now.seconds);
}

void Companion::cheer_up(int points) {
  mood_ = std::min(mood_ + points, kBestMood);
  save();
}

std::vector<int> Companion::outfit() const {
  return db_.numbers("SELECT item_id FROM garments WHERE player_id = ? AND wearer = ?", owner_.id(),
                     id_);
}

void Companion::wear(const std::vector<int>& item_ids) {
  // Undresses him first, so pieces left out of the new list come off. A garment has one wearer, so
  // putting it on him takes it from another companion.
  db_.run("UPDATE garments SET wearer = 0 WHERE player_id = ? AND wearer = ?", owner_.id(), id_);
  for (const int item_id : item_ids) {
    db_.run("UPDATE garments SET wearer = ? WHERE player_id = ? AND item_id = ?", id_, owner_.id(),
            item_id);
  }
}

Json::Value Companion::tasks() const {
  return db_.rows(
      "SELECT task_id, status, counts FROM tasks WHERE player_id = ? AND pet_id = ? ORDER BY slot",
      owner_.id(), id_);
}

void Companion::deal_tasks(const std::vector<Task>& deck) {
  for (int slot = 0; slot < kTaskSlots; ++slot) {
    // The deck must hold at least five tasks, or at() throws partway through. Status and counts
    // are not given, so a newly dealt row starts with the table's defaults.
    db_.run("REPLACE INTO tasks (player_id, pet_id, slot, task_id) VALUES (?, ?, ?, ?)",
            owner_.id(), id_, slot, deck.at(slot).id);
  }
}

PrankCounts Companion::marks(std::optional<int> author_id) const {
  PrankCounts counts{};
  for (const auto& mark :
       db_.rows("SELECT author_id, kind FROM marks WHERE player_id = ? AND pet_id = ?", owner_.id(),
                id_)) {
    // Without an author, marks by everyone count. Kinds start at 1 and the array at 0.
    if (!author_id || mark["author_id"].asInt() == *author_id)
      ++counts.at(mark["kind"].asInt() - 1);
  }
  return counts;
}

void Companion::add_mark(int author_id, int kind) {
  constexpr int kMostMarksOfAKind = 5;
  // The limit covers all authors together: five marks of a kind may stand, and a sixth is refused
  // whoever makes it.
  require(marks().at(kind - 1) < kMostMarksOfAKind, Status::kCleanHimFirst);
  db_.run("INSERT INTO marks (player_id, pet_id, author_id, kind) VALUES (?, ?, ?, ?)", owner_.id(),
          id_, author_id, kind);
}

void Companion::remove_marks() {
  db_.run("DELETE FROM marks WHERE player_id = ? AND pet_id = ?", owner_.id(), id_);
}

void Companion::set_costume(int costume) {
  costume_ = costume;
  save();
}

void Companion::save() {
  // Mood and mood_at belong together: writing the lowered mood with the old moment would take the
  // same drops off again at the next load.
  db_.run(
      "UPDATE companions SET name = ?, mood = ?, mood_at = ?, costume = ? "
      "WHERE player_id = ? AND pet_id = ?",
      name_, mood_, mood_at_, costume_, owner_.id(), id_);
}

}  // namespace heartroom::server
