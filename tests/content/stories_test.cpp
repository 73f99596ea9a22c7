/*
 * Checks the packaged stories: that their lines connect, that the text fits on the screen and that
 * the pictures exist. The server's list of series and companions decides which chapters are
 * loaded, and most tests receive them through for_each_chapter. Walk explores the branches of a
 * chapter and gathers the lines it reached and the codes it ended on. The last tests check the
 * tables around the chapters: portraits, rewards and clues.
 */
#include <set>

#include "story/chapters/series_descriptions.h"
#include "story/player/ChoiceBars.h"
#include "story/player/SpeechBox.h"
#include "story/player/chapter_ending.h"
#include "story/script/LYDialogs.h"
#include "story/script/story_files.h"
#include "tests/content/ContentCheck.h"
#include "utils/TKResourceLoader.h"

namespace heartroom {
namespace {

using Lines = Records<LYDialogItem>;

struct Role {
  int series;
  int companion;
};

/// Who has a part in which series, as the server lists them.
std::vector<Role> listed_roles() {
  std::vector<Role> roles;
  for (const JsonNode& series : packaged_json("server/economy")["series"].elements()) {
    for (const int pet : series["pets"].as_ints())
      roles.push_back({series["story_id"].as_int(), pet});
  }
  return roles;
}

Lines load_lines(const std::string& path) {
  const auto file = LYDialogs::create();
  file->config_with_file(path);
  return file->getDialogs();
}

// Calls `check(lines, companion, chapter)` for each listed role and chapter, with the file's path
// added to the failures. The final count then compares the chapters visited with the files in the
// pack, so a file that no role leads to fails too.
template <class Check>
void for_each_chapter(Check check) {
  std::size_t chapters = 0;
  for (const auto [series, companion] : listed_roles()) {
    for (int chapter = 1; chapter <= kChaptersPerSeries; ++chapter, ++chapters) {
      const std::string path = lines_file(series, companion, chapter);
      SCOPED_TRACE(path);
      check(load_lines(path), companion, chapter);
    }
  }
  EXPECT_EQ(chapters, packaged_files("story/80").size()) << "a chapter that no series lists";
}

/// Follows every way through a chapter.
class Walk {
 public:
  // The whole walk happens here. The lines are held by reference and must outlive the object.
  explicit Walk(const Lines& lines) : lines_(lines) { visit(0); }

  // Positions of lines, counted from 0, while `end_codes` holds the negative numbers that stand in
  // place of a next line.
  std::set<int> reached;
  std::set<int> end_codes;

 private:
  void visit(int position) {
    // A failed assertion leaves just this visit, before the bad position is used as an index; the
    // other branches are still followed.
    ASSERT_TRUE(position >= 0 && position < std::ssize(lines_)) << "no line " << position;
    // `way_` holds the lines between the start and here, so meeting one of them again means a
    // loop. `reached` spans all branches: where two answers lead back to the same line, what
    // follows it is walked once.
    ASSERT_TRUE(way_.insert(position).second) << "a loop through line " << position;
    if (reached.insert(position).second) go_on_from(*lines_[position]);
    // Taken off again so that a sibling branch may pass through the same line without counting as
    // a loop.
    way_.erase(position);
  }

  void go_on_from(const LYDialogItem& line) {
    for (const StoryChoice& choice : line.getArray()) visit(choice.next);
    // Where a line offers answers, its own next line is ignored.
    if (!line.getArray().empty()) return;
    if (line.getNext() < 0) {
      end_codes.insert(line.getNext());
    } else {
      visit(line.getNext());
    }
  }

  const Lines& lines_;
  std::set<int> way_;
};

TEST_F(ContentCheck, EveryLineIsReachedAndEveryChapterEndsWellAndBadly) {
  for_each_chapter([](const Lines& lines, int, int chapter) {
    const Walk walk(lines);
    EXPECT_EQ(walk.reached.size(), lines.size());
    // The set is sorted, so the lower code comes first: chapter 3 must end on exactly -30 and one
    // of -1 or -2.
    EXPECT_THAT(walk.end_codes, testing::ElementsAre(-10 * chapter, testing::AnyOf(-1, -2)));
  });
}

TEST_F(ContentCheck, FirstAnswersPassTheTutorialsChapter) {
  for (const int companion : {101, 102}) {
    const Lines lines = load_lines(lines_file(80100, companion, 1));
    int position = 0;
    // One step per line is enough for a way without loops; the limit stops the test from hanging
    // on one that circles.
    for (std::size_t steps = 0; position >= 0 && steps < lines.size(); ++steps) {
      const LYDialogItem& line = *lines.at(position);
      position = line.getArray().empty() ? line.getNext() : line.getArray().front().next;
    }
    EXPECT_EQ(chapter_passed_by(position), 1) << companion;
  }
}

TEST_F(ContentCheck, EveryLineCanBeStaged) {
  for_each_chapter([](const Lines& lines, int companion, int) {
    // Nothing comes before the first line, so it must bring its own background.
    EXPECT_TRUE(lines.at(0)->changes_background());
    for (const auto& line : lines) {
      if (line->changes_background()) expect_file(story_background_picture(line->getBg()));
      using enum LineState;
      EXPECT_THAT(line->getStates(), testing::AnyOf(kNarration, kFigureEnters, kOverFigure));
      if (line->getStates() != kFigureEnters) continue;
      // The collar is always that of the companion whose story it is.
      EXPECT_EQ(line->getFigure(), companion);
      expect_file(story_body_picture(line->getZishi()));
      expect_file(story_head_picture(line->getFigure(), line->getHead()));
    }
  });
}

TEST_F(ContentCheck, EveryLineAndAnswerFitsItsBox) {
  TextStyle one_line_name = SpeechBox::name_style();
  // Room for one line of text but not for two: at size 20 the box is 30 high. A name that wraps
  // therefore counts as cut off.
  one_line_name.box.height = 1.5f * one_line_name.size;
  for_each_chapter([&](const Lines& lines, int, int) {
    for (const auto& line : lines) {
      expect_texts_fit(Label::create(line->getName(), one_line_name));
      expect_texts_fit(Label::create(line->getSaid(), SpeechBox::text_style()));
      for (const StoryChoice& choice : line->getArray()) {
        expect_texts_fit(ChoiceBars::make_bar(0, choice.dialog));
      }
    }
  });
}

TEST_F(ContentCheck, EverySeriesHasATabADescriptionBothPortraitsAndAKeepsake) {
  for (const auto [series, companion] : listed_roles()) {
    SCOPED_TRACE(format("series %d, companion %d", series, companion));
    EXPECT_NE(characterDescription(series, companion), "");
    // Series 80100 gives 801 - 800, the tab picture numbered 1.
    expect_file(format("pic/qingjing/qingjinglayer/qj_s%d_normal.png", series / 100 - 800));
    expect_file(format("pic/qingjing/qingjinglayer/reward/qj_reward_%d_%d.png", companion, series));

    std::set<int> poses;
    const auto figures = LYDialogs::create();
    // The pose is drawn afresh at each call. If both are equally likely, 40 draws miss one of them
    // about twice in 2^40 runs.
    for (int draw = 0; draw < 40; ++draw) {
      figures->story_figure_config_with_file(figure_file(series), companion);
      poses.insert(figures->getZiShi());
    }
    EXPECT_EQ(poses.size(), 2u);
    for (const int pose : poses) {
      expect_file(story_body_picture(pose));
      // The pose's number also picks the head.
      expect_file(story_head_picture(companion, pose));
    }
  }
}

TEST_F(ContentCheck, EveryChapterHasRewardsAndPictures) {
  const auto table = LYDialogs::create();
  table->story_config_with_file(kChapterTableFile);
  // Stops here on a wrong count, because the loop numbers its pictures by the rows.
  ASSERT_EQ(std::ssize(table->getStoryDialogs()), kChaptersPerSeries);
  for (int chapter = 1; const auto& row : table->getStoryDialogs()) {
    EXPECT_GT(row->getMaxExp(), row->getMinExp());
    EXPECT_GT(row->getMaxGold(), row->getMinGold());
    EXPECT_GT(row->getRand_Cg(), 0) << "the series' pictures could never all be collected";
    expect_file(format("pic/qingjing/qingjinglayer/qj_kuang_bg%d.png", chapter));
    // The counter moves on in this last use, so both pictures of a row share its number.
    expect_file(format("pic/qingjing/qingjinglayer/qj_cg%d.png", chapter++));
  }
}

TEST_F(ContentCheck, CluesAreInTheOrderOfTheCompanions) {
  const auto file = LYDialogs::create();
  file->clues_config_with_file(kCluesFile);
  std::vector<int> ids;
  for (const auto& record : file->getCluesDialogs()) {
    ids.push_back(record->getCluesPetID());
    EXPECT_FALSE(record->getCluesArr().empty());
    for (const Clue& clue : record->getCluesArr()) {
      // The id pushed just above is that of the record whose clues are being checked.
      expect_file(story_head_picture(ids.back(), clue.head));
    }
  }
  // Compares place by place, so the right ids in another order fail.
  EXPECT_THAT(ids, testing::ElementsAreArray(kCompanionIds));
}

}  // namespace
}  // namespace heartroom
