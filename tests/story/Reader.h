#pragma once

#include "core/model/LYStory.h"
#include "story/script/LYDialogs.h"
#include "tests/support/Journey.h"

namespace heartroom {

/// A player of level 8 who reads one series of one companion.
class Reader : public Player {
 public:
  explicit Reader(int companion = 101, int series = kFirstStorySeries);

  /// Marks the first chapters of a series as passed, before logging in.
  void pass_chapters(int count, int series = kFirstStorySeries);

  /// Logs in, and goes through the room to the chapter list.
  void go_to_chapters(int window_width = kNarrowWindow);
  /// From the room.
  void open_chapter_list();
  /// Scrolls to the chapter's card and taps its arrow.
  void tap_chapter(int chapter);
  /// From the list or the chapter's panel, up to the first character of the first line.
  void start_chapter(int chapter);

  void tap_page() { tap(window_size().at(0.5, 0.8)); }
  void tap_until(const Condition& condition);
  void tap_until_choices();
  /// Takes the answer that ends the chapter well, or the other one.
  void choose(bool well);
  /// Reads on in fast mode until the result is there, or the ending has failed.
  void read_to_end(bool well);
  /// Waits until the result takes touches, and taps it.
  void leave_result();

  /// The chapter that was started.
  const LYDialogItem& line(int position) const { return *script_->getDialogs().at(position); }
  /// What the text box shows.
  std::string said() const;

 private:
  bool ends_well(int position) const;

  const int companion_;
  const int series_;
  Ref<LYDialogs> script_ = LYDialogs::create();
};

}  // namespace heartroom
