/*
 * Serves the commands for reading a companion's stories: listing series, starting a chapter,
 * ending and passing it, and tapping a reward box. Handlers build a Storyline, which loads one
 * series' progress from the database, then check or change it and answer. Starting a chapter
 * writes a row in readings; unlock_picture and pass both go through end_reading, which ties that
 * row to one chapter. Lasting progress goes to the chapters table, and a Storyline built earlier
 * does not see it, as its arrays are filled only by the constructor.
 */
#include <algorithm>
#include <array>

#include "server/commands/commands.h"
#include "server/model/records.h"

// The game sends the commands of a chapter's ending (912, 303, 301 and 306) all at once, so none of
// them may depend on another having arrived.

namespace heartroom::server {
namespace {

constexpr int kChapters = 6;
constexpr Price kBoxPrice{.diamonds = 2};
/// The box opens, then shows its treasure, then pays.
constexpr int kBoxStages = 3;

/// The tutorial's first chapter costs nothing, and so pays nothing either.
bool is_in_story_lesson(const Player& player) { return player.level() == 0; }

/// A player's way through one series with one companion.
class Storyline {
 public:
  // The temporary Companion is built for its check: it refuses a pet_id that the player has no row
  // for, before the series are looked up.
  Storyline(const Player& player, int pet_id, int story_id)
      : player_(player), pet_id_(Companion(player, pet_id).id()) {
    const std::vector<Series>& all = player.tables().series.at(pet_id);
    const auto found = std::ranges::find(all, story_id, &Series::id);
    require(found != all.end(), Status::kStoryClosed);
    series_ = *found;
    // The first series has none before it, so previous_id_ stays empty, which follows_passed takes
    // as open.
    if (found != all.begin()) previous_id_ = std::prev(found)->id;
    for (const auto& row : player.db().rows(
             "SELECT * FROM chapters WHERE player_id = ? AND pet_id = ? AND story_id = ?",
             player.id(), pet_id, story_id)) {
      // Chapters count from 1 in the database and from 0 in the arrays, so chapter 6 lands at
      // index 5.
      passed_.at(row["chapter"].asInt() - 1) = row["passed"].asInt();
      pictures_.at(row["chapter"].asInt() - 1) = row["picture"].asInt();
    }
  }

  Storyline(const Player& player, const Fields& data)
      : Storyline(player, data.integer("pet_id"), data.integer("story_id")) {}

  int id() const { return series_.id; }
  int pet_id() const { return pet_id_; }
  int energy_cost() const { return is_in_story_lesson(player_) ? 0 : series_.energy; }
  bool has_all_pictures() const { return std::ranges::count(pictures_, 0) == 0; }
  bool is_open() const { return follows_passed(kChapters); }
  // Asks for chapter 5 of the series before, not 6, because the command that opens a series may be
  // handled before the one that passes the last chapter.
  bool is_about_to_open() const { return follows_passed(kChapters - 1); }

  Json::Value record() const {
    Json::Value pictures;
    for (int i = 0; i < kChapters; ++i) pictures[std::to_string(i + 1)] = pictures_.at(i);
    return object({{"story_id", id()},
                   {"status", is_open() ? 1 : 0},
                   {"price", object({{"coin", 0}, {"gold", 0}})},
                   {"start_cost", energy_cost()},
                   {"cg", pictures},
                   {"sections", array_of(passed_)}});
  }

  // The row names no chapter yet; the first ending to arrive fills it in.
  void begin_reading() {
    player_.db().run("REPLACE INTO readings (player_id, pet_id, story_id) VALUES (?, ?, ?)",
                     player_.id(), pet_id_, id());
  }

  void unlock_picture(int chapter) {
    end_reading(chapter);
    save_chapter(chapter, false, true);
  }

  /// Refuses the second time in one reading.
  void pass(int chapter) {
    end_reading(chapter);
    require(player_.db().run("UPDATE readings SET paid = 1 WHERE player_id = ? AND NOT paid",
                             player_.id()),
            Status::kRewardTaken);
    save_chapter(chapter, true, false);
  }

 private:
  // Chapter 0 counts as passed, so that chapter 1 needs nothing before it.
  bool has_passed(int chapter) const { return chapter == 0 || passed_.at(chapter - 1); }

  bool follows_passed(int chapter) const {
    // Loads the previous series afresh. This goes one step back and no further, as the constructor
    // itself never calls follows_passed.
    return !previous_id_ || Storyline(player_, pet_id_, *previous_id_).has_passed(chapter);
  }

  /// One reading ends one chapter, and only one that the player could have opened.
  void end_reading(int chapter) {
    require(has_passed(chapter - 1), Status::kStoryClosed);
    // An empty chapter takes the number given, and a filled one matches only itself. After chapter
    // 3 has ended, another 3 still changes the row, so picture and pass may come in either order,
    // but a 4 changes none and is refused.
    require(player_.db().run("UPDATE readings SET chapter = ?1 WHERE player_id = ?2 AND "
                             "pet_id = ?3 AND story_id = ?4 AND coalesce(chapter, ?1) = ?1",
                             chapter, player_.id(), pet_id_, id()),
            Status::kStoryClosed);
  }

  void save_chapter(int chapter, bool passed, bool picture) {
    // The flags are merged with OR, so neither ending wipes out the other: passing writes 1 and 0,
    // the picture then adds 0 and 1, and the row holds 1 and 1. The values go in by position and
    // must follow the order of the table's columns.
    player_.db().run(
        "INSERT INTO chapters VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE "
        "SET passed = passed OR excluded.passed, picture = picture OR excluded.picture",
        player_.id(), pet_id_, id(), chapter, passed, picture);
  }

  // Held by reference, so the player must outlive the Storyline.
  const Player& player_;
  int pet_id_;
  Series series_{};
  std::optional<int> previous_id_;
  std::array<int, kChapters> passed_{};
  std::array<int, kChapters> pictures_{};
};

Json::Value list_series(Player& player, const Fields& data) {
  const int pet_id = Companion(player, data.integer("pet_id")).id();
  Json::Value result;
  for (const Series& series : player.tables().series.at(pet_id)) {
    result[std::to_string(pet_id)].append(Storyline(player, pet_id, series.id).record());
  }
  return result;
}

/// A series opens by itself when the one before it is finished, so this only confirms it.
Json::Value open_series(Player& player, const Fields& data) {
  const Storyline story(player, data);
  require(story.is_about_to_open(), Status::kStoryClosed);
  return object({{"story_id", story.id()}});
}

Json::Value start_chapter(Player& player, const Fields& data) {
  Storyline story(player, data);
  // Unlike open_series, this needs the last chapter of the series before to be passed already.
  require(story.is_open(), Status::kStoryClosed);
  player.spend_energy(story.energy_cost());
  story.begin_reading();
  return player.reply({{"story_id", story.id()}});
}

Json::Value end_chapter(Player& player, const Fields& data) {
  Storyline story(player, data);
  const int picture = data.decimal("cg_key");
  require(picture >= 0 && picture <= kChapters, Status::kNoSuchPicture);
  // Picture 0 means that none was unlocked: the reading is left alone and the reply still echoes
  // the 0.
  if (picture != 0) story.unlock_picture(picture);
  return player.reply(
      {{"pet_id", story.pet_id()}, {"story_id", story.id()}, {"cg_key", std::to_string(picture)}});
}

Json::Value pass_chapter(Player& player, const Fields& data) {
  const int chapter = data.integer("section", 1, kChapters);
  const ChapterLimits limits =
      is_in_story_lesson(player) ? ChapterLimits{} : player.tables().chapters.at(chapter - 1);
  // The game names its own earnings, and the table caps them: a claim of 500 coins under a limit
  // of 300 pays 300.
  const std::array<Prize, 3> prizes = {{
      {Prize::kCoins, std::min(data.integer("coin", 0), limits.coins)},
      {Prize::kDiamonds, std::min(data.integer("gold", 0), limits.diamonds)},
      {Prize::kExp, std::min(data.integer("exp", 0), limits.exp)},
  }};
  // Comes before the deed and the prizes, so a chapter that is refused or already paid gives
  // nothing.
  Storyline(player, data).pass(chapter);
  player.record(deed::kChapterRead);
  for (const Prize& prize : prizes) player.receive(prize);

  // Arriving late, an unchanged "base_info" would undo the tutorial's level-up.
  const bool paid = std::ranges::any_of(prizes, [](Prize prize) { return prize.amount > 0; });
  return paid ? player.reply() : object();
}

Json::Value tap_reward_box(Player& player, const Fields& data) {
  const Storyline story(player, data);
  require(story.has_all_pictures(), Status::kPicturesMissing);
  // Each tap pays, not only the one that gives a prize, so a full round of three costs 6 diamonds.
  player.pay(kBoxPrice);
  const int taps = player.ever().add("box_taps", story.pet_id(), story.id());
  // Taps 1, 2 and 3 give stages 1, 2 and 3, and tap 4 starts again at 1. The count is kept for
  // each companion and series.
  const int stage = (taps - 1) % kBoxStages + 1;
  if (stage < kBoxStages) {
    return player.reply({{"type", stage}, {"reward_type", 0}, {"reward_num", 0}});
  }
  const std::vector<Prize>& prizes = player.tables().box_prizes;
  // The remainder is an index within the table, which must hold at least one prize.
  const Prize prize = prizes.at(player.world().random() % prizes.size());
  player.receive(prize);
  return with_prize(player.reply({{"type", stage}}), prize);
}

}  // namespace

std::vector<Command> story_commands() {
  return {{300, list_series}, {301, open_series},    {302, start_chapter},
          {303, end_chapter}, {305, tap_reward_box}, {306, pass_chapter}};
}

}  // namespace heartroom::server
