/*
 * Plays the story as a user would: through the room to the chapter list, into a chapter and on to
 * its result. The reader loads the same script file as the chapter it starts, so tests can compare
 * the screen with the lines and choose() can look ahead to where an answer leads. Passed chapters
 * go straight into the database and have to be there before the log in. start_chapter() must come
 * before line() or choose(), since it loads the script.
 */
#include "tests/story/Reader.h"

#include "server/store/Database.h"
#include "story/chapters/ChapterPanel.h"
#include "story/chapters/LYQingJingLayer.h"
#include "story/player/ChoiceBars.h"
#include "story/player/LYStoryResult.h"
#include "story/player/LYStoryScene.h"
#include "story/script/story_files.h"

namespace heartroom {
namespace {

constexpr float kLongestChapterSeconds = 120;

}  // namespace

Reader::Reader(int companion, int series) : companion_(companion), series_(series) {
  server::AccountSeed seed = account_at_level(8);
  seed.companions = {companion};
  add_account(seed);
  // A later series is locked until the first one is passed, so all of its chapters are marked.
  if (series != kFirstStorySeries) pass_chapters(kChaptersPerSeries, kFirstStorySeries);
}

void Reader::pass_chapters(int count, int series) {
  for (int chapter = 1; chapter <= count; ++chapter) {
    // Selecting from players adds one row for each player that has an account, with no need to
    // know the id.
    database().run(
        "INSERT INTO chapters SELECT id, ?, ?, ?, 1, 0 FROM players WHERE account IS NOT NULL",
        companion_, series, chapter);
  }
}

void Reader::go_to_chapters(int window_width) {
  log_in(window_width);
  enter_room(companion_);
  open_chapter_list();
}

void Reader::open_chapter_list() {
  tap_picture("m_qingjing1.png");
  wait_for<LYQingJingLayer>();
  // The picture is numbered from the series: 80200 / 100 - 800 gives 2, so qj_s2_normal.png.
  if (series_ != kFirstStorySeries) tap_picture(format("qj_s%d_normal.png", series_ / 100 - 800));
}

void Reader::tap_chapter(int chapter) {
  // Chapters after the third are out of reach until the list is dragged up.
  if (chapter > 3) drag(window_size().at(0.4, 0.25), window_size().at(0.4, 0.65));
  run_for(0.5f);
  const Node& card = wait_for_picture(format("qj_kuang_bg%d.png", chapter));
  tap(card.to_window(card.size().at(0.85, 0.4)));
}

void Reader::start_chapter(int chapter) {
  if (!find<ChapterPanel>()) tap_chapter(chapter);
  tap_picture("qj_chapterStart_normal.png");
  wait_for<LYStoryScene>();
  script_->config_with_file(lines_file(series_, companion_, chapter));
  wait_until([&] { return !said().empty(); }, "the first line");
}

void Reader::tap_until(const Condition& condition) {
  wait_until(
      [&] {
        // Tested before the tap, so a condition that already holds costs no extra tap, and again
        // after it.
        if (!condition()) tap_page();
        return condition();
      },
      "the story to get there", kLongestChapterSeconds);
}

void Reader::tap_until_choices() {
  tap_until([&] { return find<ChoiceBars>(); });
}

// Follows the lines until the next position is negative, which is the chapter's end code. The path
// must hold no further choice, because a line with choices has 0 as its next.
bool Reader::ends_well(int position) const {
  while (position >= 0) position = line(position).getNext();
  return chapter_passed_by(position) != 0;
}

void Reader::choose(bool well) {
  wait_for<ChoiceBars>(kLongestChapterSeconds);
  run_for(1);
  // Searches the whole script and taps the first answer whose path ends as asked.
  for (const auto& line : script_->getDialogs()) {
    for (const StoryChoice& choice : line->getArray()) {
      if (ends_well(choice.next) == well) return tap_text(choice.dialog);
    }
  }
}

void Reader::read_to_end(bool well) {
  tap_picture("qj_kuaijin1.png");
  choose(well);
  wait_until([&] { return find<LYStoryResult>() || shows_box(); }, "the ending",
             kLongestChapterSeconds);
}

void Reader::leave_result() {
  run_for(2.1f);
  tap_page();
  settle();
}

std::string Reader::said() const {
  // The spoken text is told from other labels by its size, which is exactly that of the speech
  // box's text area. Without such a label the result is empty, which start_chapter() takes as not
  // begun.
  const auto labels = find_all([](Node& node) {
    return dynamic_cast<Label*>(&node) && node.size() == SpeechBox::text_style().box;
  });
  return labels.empty() ? "" : static_cast<Label*>(labels.front())->text();
}

}  // namespace heartroom
