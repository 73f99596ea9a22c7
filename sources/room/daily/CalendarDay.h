#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// One cell of the sign-in calendar: a day's reward, under a mark for the day's state.
class CalendarDay : public MenuItem {
 public:
  /// `kNextDay` is the day to sign next while today's sign-in is taken.
  enum class State { kSigned, kOpenToday, kNextDay, kLater };

  /// `entry` is the day's dictionary in the calendar file.
  CalendarDay(const Value& entry, State state);

  int day() const { return day_; }
  /// Where the cell's middle lies from the middle of the board.
  Point place_in_grid() const;
  /// Changes only the mark, not whether the cell can be tapped.
  void show_state(State state);

 private:
  int day_;
  Node* mark_;
};

}  // namespace heartroom
