/*
 * Draws the turns of the colour game from a table of names and inks, and makes them faster as the
 * score grows. The turn is drawn before the rules are applied, so a newly loaded table first shows
 * in the following turn, while a shortened time counts at once.
 */
#include "games/colour/ColourQuiz.h"

#include <array>
#include <random>

#include "platform/storage/property_list.h"

namespace heartroom {
namespace {

constexpr std::array kTables{"pic/color/colour1.plist", "pic/color/colour2.plist",
                             "pic/color/colour3.plist", "pic/color/colour4.plist",
                             "pic/color/colour5.plist"};
constexpr int kPointsPerRound = 20;
constexpr double kOwnNameChance = 0.3;

/// Whether the word is simply the ink's name. The answer stays the same for a whole second.
bool shows_own_name() {
  std::mt19937 generator(static_cast<std::uint32_t>(wall_time()));
  generator.discard(2);
  return std::uniform_real_distribution<>()(generator) <= kOwnNameChance;
}

std::string random_name(const Value& table) {
  const auto& names = table.keys();
  // An empty table gives an empty name instead of a division by zero.
  return names.empty() ? "" : names[random_bits() % names.size()];
}

Colour colour_of(const Value& entry) {
  const auto part = [&](std::size_t i) { return static_cast<std::uint8_t>(entry.at(i).as_int()); };
  return {part(0), part(1), part(2)};
}

// From 8 seconds, scores 0 to 3 give 4, 2, 1.7 and 1.4. After that the time drops at multiples of
// 20: to 1.2 at 20, 1 at 40, 0.8 at 60 and 0.7 at 80.
double shortened(double seconds, int score) {
  if (score <= 1) return seconds * 0.5;
  if (score <= 3) return seconds - 0.3;
  if (score % kPointsPerRound != 0) return seconds;
  return seconds - (score <= 78 ? 0.2 : score <= 118 ? 0.1 : 0.05);
}

}  // namespace

ColourQuiz::Turn ColourQuiz::next_turn(int score) {
  Turn turn = Model();
  rule(score);
  turn.seconds = std::max(turn_seconds_, 0.0f);
  return turn;
}

void ColourQuiz::parseDate(int number) {
  if (number <= std::ssize(kTables)) table_ = read_property_list(kTables.at(number - 1));
}

ColourQuiz::Turn ColourQuiz::Model() const {
  const std::string ink_name = random_name(table_);
  const std::string word = shows_own_name() ? ink_name : random_name(table_);
  // Compares the names, because the second draw can hit the ink's own name by chance and is then a
  // match too.
  return {.word = word, .ink = colour_of(table_[ink_name]), .match = word == ink_name};
}

void ColourQuiz::rule(int score) {
  turn_seconds_ = static_cast<float>(shortened(turn_seconds_, score));
  // Score 1 loads the first table again, 21 the second and 81 the fifth; at 101 the number is 6
  // and the table stays.
  if (score % kPointsPerRound == 1) parseDate(next_table_++);
}

}  // namespace heartroom
