#pragma once

#include "story/script/LYDialogItem.h"

// What a chapter pays, and how its end is reported to the server.
namespace heartroom {

/// The values are those that the server is sent.
enum class EndingKind { kGood = 1, kBad = 3 };

struct ChapterRewards {
  int exp = 0;
  int coins = 0;
  int diamonds = 0;
  bool picture = false;
};

/// One play of one chapter with the current companion.
struct Reading {
  int series = 0;
  int chapter = 0;
  /// Passing the last chapter would be the first time, and so opens the next series.
  bool buy_next = false;
  ChapterRewards rewards;
};

/// Rolls the rewards of a row of the chapter table.
ChapterRewards roll_rewards(const LYDialogItem& row);

/// The chapter that an end code passes: 1 for -10, up to 6 for -60. It is 0 for a bad end.
int chapter_passed_by(int end_code);

/// Sends every command of the ending at once.
EndingKind report_ending(const Reading& reading, int end_code);

}  // namespace heartroom
