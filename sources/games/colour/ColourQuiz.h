#pragma once

#include <string>

#include "utils/prelude.h"

namespace heartroom {

/// The rules of the colour-matching game: what each turn shows, and how long it lasts.
class ColourQuiz {
 public:
  struct Turn {
    std::string word;
    Colour ink;
    /// Whether the word names its ink.
    bool match = false;
    float seconds = 0;
  };

  ColourQuiz() { parseDate(next_table_); }

  /// Call it once for each score, from 0 upwards.
  Turn next_turn(int score);

 private:
  /// Loads a colour table. Past the last one, the table stays.
  void parseDate(int number);
  /// Draws a word and its ink.
  Turn Model() const;
  /// Shortens the turns, and moves on through the tables, as the score grows.
  void rule(int score);

  /// From a colour's name to its red, green and blue.
  Value table_;
  int next_table_ = 1;
  float turn_seconds_ = 8;
};

}  // namespace heartroom
