/*
 * Plays the colour game by reading the word and its ink off the screen, then checks which scores
 * go out as command 231. A finished score is sent when it beats the player's best, and a failed
 * sending can be repeated with the back key. The last test asks ColourQuiz for its turns directly,
 * with no screen involved.
 */
#include <map>
#include <set>

#include "core/LYDataManager.h"
#include "games/colour/LYColor.h"
#include "platform/storage/property_list.h"
#include "tests/support/Journey.h"

namespace heartroom {
namespace {

using testing::HasSubstr;

constexpr char kFailure[] = "遊戲失敗了";

/// Reads the word and its ink off the screen, and answers rightly or wrongly.
void answer(Player& game, bool rightly) {
  // This table maps a word to the red, green and blue of its colour. Its keys also serve to pick
  // the word's label out of the other labels on screen.
  const Value inks = read_property_list("pic/color/colour5.plist");
  const auto is_word = [&](Node& node) {
    const auto* label = dynamic_cast<Label*>(&node);
    return label && inks.contains(label->text());
  };
  const auto& word = static_cast<Label&>(*game.find_all(is_word).at(0));
  const Value& named = inks[word.text()];
  const Colour ink = word.colour();
  const bool match = named == Value::array({ink.red, ink.green, ink.blue});
  // The side at 0.75 says that word and ink agree, the one at 0.25 that they do not. When they
  // differ, match is false: a right answer gives false == true and taps 0.25, a wrong one taps
  // 0.75.
  game.tap(window_size().at(match == rightly ? 0.75 : 0.25, 0.15));
}

void score(Player& game, int points) {
  game.wait_for<LYColor>();
  for (int i = 0; i < points; ++i) {
    answer(game, true);
    game.run_for(0.3f);
  }
}

class ColourTour : public JourneyAtWidth {};

TEST_P(ColourTour, NewBestFromTheRankingsSecondPageIsSentOnceAndListed) {
  game.log_in(account_at_level(8), width());
  game.tap_picture("c_paihang_normail.png");
  game.tap_picture("hy_youjiantou_normal.png");
  game.tap_picture("ph_game_normal.png");
  score(game, 43);
  game.screenshot("colour-game");
  answer(game, false);
  game.run_for(0.6f);
  game.screenshot("colour-result");
  // The late reply leaves time for taps on both answers and on two ways back; none of them may
  // send the score again.
  game.wire().delay_next_reply(231, 120);
  game.confirm_box(kFailure);
  EXPECT_TRUE(game.shows_text("RESULT: 43"));
  game.tap_picture("color_right.png");
  game.tap_picture("color_wrong.png");
  game.tap_picture("sc_back_normal.png");
  game.press_back();

  game.wait_for_picture("ph_game_normal.png");
  game.run_for(0.5f);
  EXPECT_EQ(game.wire().count(231), 1);
  EXPECT_EQ(player().getZhili(), 43);
  EXPECT_THAT(game.texts(), testing::Contains("43"));
  EXPECT_TRUE(game.shows_picture("hy_youjiantou_normal.png"));
  EXPECT_FALSE(game.shows_picture("hy_zuojiantou_normal.png"));
}

AT_BOTH_WIDTHS(ColourTour);

class ColourGame : public Journey {
 protected:
  void SetUp() override { game.log_in(account_at_level(8)); }
  void play(int points) {
    game.tap_picture("c_IQ_normal.png");
    score(game, points);
  }
};

TEST_F(ColourGame, OnlyAFinishedGameThatBeatsTheBestIsSentAndTheBackKeyTriesAgain) {
  play(3);
  game.press_back();
  game.wait_for_hub();
  play(0);
  game.confirm_box(kFailure);
  game.wait_for_hub();
  EXPECT_EQ(game.wire().count(231), 0);

  play(2);
  game.wire().fail_next(231);
  game.confirm_box(kFailure);
  game.confirm_box();
  EXPECT_EQ(player().getZhili(), 0);
  game.press_back();
  game.wait_for_hub();
  EXPECT_THAT(game.wire().last(231).data, HasSubstr("\"max_game_fraction\":2"));

  // Equalling the best is not beating it. The two requests counted below are the failed one and
  // its repeat.
  play(2);
  EXPECT_TRUE(game.shows_text("最高分: 2"));
  game.confirm_box(kFailure);
  game.wait_for_hub();
  EXPECT_EQ(game.wire().count(231), 2);
}

TEST_F(ColourGame, TurnsShortenAndColoursMultiplyWithTheScore) {
  // From 100 points on, every 20 points take off 0.05 seconds: 0.6 at 100, 0.55 at 120, 0.05 at
  // 320 and 0 at 340. At 360 the time stays at 0 instead of turning negative.
  const std::map<int, double> seconds_from{
      {0, 4},    {1, 2},    {2, 1.7},   {3, 1.4},    {19, 1.4},   {20, 1.2}, {40, 1},
      {60, 0.8}, {80, 0.7}, {100, 0.6}, {120, 0.55}, {320, 0.05}, {340, 0},  {360, 0}};
  const Value first_table = read_property_list("pic/color/colour1.plist");
  ColourQuiz quiz;
  std::set<std::string> words;
  for (int points = 0; points <= 360; ++points) {
    const ColourQuiz::Turn turn = quiz.next_turn(points);
    words.insert(turn.word);
    if (seconds_from.contains(points)) {
      EXPECT_NEAR(turn.seconds, seconds_from.at(points), 1e-4) << points;
    }
    if (points <= 21) {
      EXPECT_TRUE(first_table.contains(turn.word)) << points;
    }
  }
  // After 361 turns of one quiz, as many different words must have come up as the fifth table
  // holds.
  EXPECT_EQ(words.size(), read_property_list("pic/color/colour5.plist").size());
}

}  // namespace
}  // namespace heartroom
