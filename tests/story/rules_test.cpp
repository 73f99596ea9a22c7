/*
 * Checks the rules beneath the story without playing it: how a script line is read, how rewards
 * are rolled, which commands an ending sends, and when the result calls a picture a repeat. The
 * first two need just a stage. The last two call the game's functions from a logged in Reader, so
 * that requests are answered and the result has a scene to be shown in.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/LYDataManager.h"
#include "story/player/LYStoryResult.h"
#include "story/player/chapter_ending.h"
#include "tests/story/Reader.h"

namespace heartroom {
namespace {

Ref<LYDialogItem> read_line(const char* json) {
  return LYDialogItem::read(*JsonNode::parse(json), &LYDialogItem::config_static_with_json);
}

// Reads a chapter's row of reward ranges and chances, which has other fields than a line of its
// script.
Ref<LYDialogItem> read_row(const char* json) {
  return LYDialogItem::read(*JsonNode::parse(json), &LYDialogItem::story_config_static_with_json);
}

TEST(StoryLine, HasEitherChoicesOrANextLine) {
  const StageDriver stage;
  const auto one_choice = read_line(R"({"array1":"好","array1next":"7","next":"-10"})");
  ASSERT_EQ(one_choice->getArray().size(), 1u);
  EXPECT_EQ(one_choice->getArray()[0].next, 7);
  // Choices win: the "-10" beside them is dropped, and 0 stands for no next line.
  EXPECT_EQ(one_choice->getNext(), 0);

  // An answer text without a target makes no choice, so "next" holds. The name "public" is read as
  // no name.
  const auto no_choice = read_line(R"({"name":"public","array2":"好","next":"-10"})");
  EXPECT_TRUE(no_choice->getArray().empty());
  EXPECT_EQ(no_choice->getNext(), -10);
  EXPECT_EQ(no_choice->getName(), "");
}

TEST(ChapterRewards, StayInTheirRangesAndAChanceOfZeroNeverPays) {
  const StageDriver stage;
  constexpr int kRolls = 100'000;
  // The percentile may equal the chance, so a chance of 0.3 pays 31 times in 100.
  struct Case {
    // Pasted into the row's JSON, so that each case sets one chance and leaves the other at 0.
    const char* chances;
    int diamonds_paid;
    int pictures;
  };
  const Case cases[] = {{R"("rand_diamond":0,"rand_cg":0.3)", 0, 31'000},
                        {R"("rand_diamond":0.3,"rand_cg":0)", 31'000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chances);
    const auto row = read_row(
        format(R"({"minexp":10,"maxexp":13,"mingold":50,"maxgold":50,"diamond":3,%s})", c.chances)
            .c_str());
    std::set<int> exp;
    std::set<int> diamonds;
    int diamonds_paid = 0;
    int pictures = 0;
    for (int i = 0; i < kRolls; ++i) {
      const ChapterRewards rewards = roll_rewards(*row);
      ASSERT_EQ(rewards.coins, 50);
      exp.insert(rewards.exp);
      diamonds.insert(rewards.diamonds);
      diamonds_paid += rewards.diamonds > 0;
      pictures += rewards.picture;
    }
    // The upper bound is left out: 10 to 13 gives 10, 11 and 12. Equal bounds, as for the coins,
    // give that value.
    EXPECT_THAT(exp, testing::ElementsAre(10, 11, 12));
    // Diamonds are paid in full or not at all.
    EXPECT_THAT(diamonds, testing::IsSubsetOf({0, 3}));
    // 31,000 / 50 allows 620 either way, which is more than four standard deviations (about 146)
    // but still tells 31 in 100 from 30. For an expected 0 the tolerance is 0 too, so a single
    // payment fails.
    EXPECT_NEAR(diamonds_paid, c.diamonds_paid, c.diamonds_paid / 50);
    EXPECT_NEAR(pictures, c.pictures, c.pictures / 50);
  }
}

TEST(ChapterEnding, SendsItsCommandsInOrder) {
  struct Case {
    int series;
    int end_code;
    bool picture;
    bool buy_next;
    std::vector<int> commands;
    // A pattern for the data of 303, which relies on "cg_key" coming before "story_level".
    const char* commit;
  };
  // Codes -1 and -2 are failures: 303 alone, level 3 and no picture. -40 and -60 pass with level
  // 1, and a picture that was won takes its key from the tens, 4 or 6. Of these cases, 301 is sent
  // only for -60 in series 80100 with buy_next set; it follows 303 if there is a picture and
  // precedes it if there is none.
  const Case cases[] = {
      {80100, -1, true, true, {303}, R"("cg_key":"0".*"story_level":3)"},
      {80100, -2, true, true, {303}, R"("cg_key":"0".*"story_level":3)"},
      {80100, -40, true, true, {303, 306}, R"("cg_key":"4".*"story_level":1)"},
      {80100, -60, true, true, {303, 301, 306}, R"("cg_key":"6")"},
      {80100, -60, false, true, {301, 303, 306}, R"("cg_key":"0".*"story_level":1)"},
      {80100, -60, true, false, {303, 306}, R"("cg_key":"6")"},
      {80200, -60, true, true, {303, 306}, R"("story_id":80200)"},
  };
  Reader game;
  game.go_to_chapters();
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    game.wire().forget_requests();
    report_ending({c.series, 1, c.buy_next, {.picture = c.picture}}, c.end_code);
    game.settle();
    EXPECT_EQ(game.wire().commands(), c.commands);
    EXPECT_THAT(game.wire().last(303).data, testing::ContainsRegex(c.commit));
  }
}

TEST(StoryResult, SaysSoOnlyWhenThePictureWasAlreadyCollected) {
  Reader game;
  game.go_to_chapters();
  // Picture 2 is the one already collected. 3 is new, and "0" means that no picture was won.
  for (const auto& [cg_key, repeated] : {std::pair{"2", true}, {"3", false}, {"0", false}}) {
    Node* result = game.show(LYStoryResult::create(EndingKind::kGood, {.cg_key = cg_key}, {2}, 40));
    game.run_for(1.7f);
    EXPECT_EQ(game.shows_picture("qj_res_word3.png"), repeated) << cg_key;
    // Otherwise the word of this result would still be found in the next round.
    result->remove_from_parent();
  }
}

}  // namespace
}  // namespace heartroom
