/*
 * Rolls what a chapter pays and turns the end code of a play into server requests. The rolled
 * amounts travel inside the Reading, so report_ending sends what was already decided and rolls
 * nothing. A passing code goes through report_pass, which may send several requests; any other
 * code sends one bad-end commit. The companion is read from the shared store at sending time, so
 * it must still be the one that was played with.
 */
#include "story/player/chapter_ending.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "story/script/story_files.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr int kEndCodeStep = -10;
// At level 0, passing one of these chapters is the tutorial's first step.
constexpr int kLastTutorialChapter = 2;
constexpr int kFirstTutorialLevel = 1;

// Equal or reversed bounds yield `low`, which also keeps the remainder from dividing by zero.
int roll_below(int low, int high) { return high > low ? low + random_bits() % (high - low) : low; }

bool roll_chance(float chance) {
  const auto percentile = static_cast<float>(random_bits() % 100);
  // Without the first test, a chance of 0 would still win when the percentile is 0.
  return chance > 0 && percentile <= chance * 100;
}

void commit_story(int series, const std::string& cg_key, EndingKind kind) {
  net().http_303_commit_story(user_id(), store().get_current_manpet_id(), series, cg_key,
                              static_cast<int>(kind));
}

void open_series_after(int series) {
  const int companion = store().get_current_manpet_id();
  const auto& stories = store().getStory().stories_with_pet_id(companion);
  auto next = std::ranges::find(stories, series, &LYStoryItem::getStory_id);
  // `next` moves on only if the series was found, so an unlisted series or the last one sends
  // nothing.
  if (next == stories.end() || ++next == stories.end()) return;
  net().http_301_buy_story(user_id(), companion, (*next)->getStory_id());
}

void report_pass(const Reading& reading, int chapter) {
  const bool tutorial_step = player().getLevel() <= 0 && chapter <= kLastTutorialChapter;
  const bool opens_series = reading.buy_next && chapter == kChaptersPerSeries;
  const bool picture = reading.rewards.picture;

  if (tutorial_step) net().http_912_guid(kFirstTutorialLevel);
  if (picture) commit_story(reading.series, std::to_string(chapter), EndingKind::kGood);
  if (opens_series) open_series_after(reading.series);
  // Together with the picture case above, a pass commits the story exactly once, under the chapter
  // number or under kNoCgKey.
  if (!picture) commit_story(reading.series, kNoCgKey, EndingKind::kGood);

  // The tutorial step reports zero coins, diamonds and exp, though a rolled picture has been
  // committed all the same.
  const ChapterRewards paid = tutorial_step ? ChapterRewards{} : reading.rewards;
  net().http_306_pass_section(user_id(), store().get_current_manpet_id(), reading.series, chapter,
                              paid.coins, paid.diamonds, paid.exp);
}

}  // namespace

ChapterRewards roll_rewards(const LYDialogItem& row) {
  return {.exp = roll_below(row.getMinExp(), row.getMaxExp()),
          .coins = roll_below(row.getMinGold(), row.getMaxGold()),
          .diamonds = roll_chance(row.getRand_Diamond()) ? row.getDiamond() : 0,
          .picture = roll_chance(row.getRand_Cg())};
}

// For example, -30 / -10 is 3 with no remainder, so chapter 3 passes. -35 leaves a remainder, -70
// gives 7, and 10 gives -1, so these return 0.
int chapter_passed_by(int end_code) {
  const int chapter = end_code / kEndCodeStep;
  const bool passes = end_code % kEndCodeStep == 0 && chapter > 0 && chapter <= kChaptersPerSeries;
  return passes ? chapter : 0;
}

EndingKind report_ending(const Reading& reading, int end_code) {
  GWLoading::showLoading();
  if (const int chapter = chapter_passed_by(end_code)) {
    report_pass(reading, chapter);
    return EndingKind::kGood;
  }
  commit_story(reading.series, kNoCgKey, EndingKind::kBad);
  return EndingKind::kBad;
}

}  // namespace heartroom
