/*
 * Runs the quiz as a chain of pages. show_page builds a page from the data store: a draw for the
 * quiz reward, with either the current question or the final tally. A tap on an answer records the
 * result in the store, moves the store on and fades the page, after which nextQuestion clears the
 * layer and builds the following page. Progress lives in the store, so a page can be rebuilt from
 * it at any time.
 */
#include "room/daily/DailyQuiz.h"

#include "core/LYDataManager.h"
#include "entry/layout.h"
#include "room/dialog_parts.h"

namespace heartroom {
namespace {

// One below the sheet's close button and two below the open sheet's own listener, which swallows
// touches, so the answers are asked before both.
constexpr int kAnswerPriority = -255;
// The number is also written out in both texts of verdict and in the caption on the mission sheet,
// so they must change together.
constexpr int kRightAnswersToWin = 8;
constexpr Colour kAnswerBlue{18, 44, 141};
constexpr Colour kGreen{0, 255, 0};

LYDailyMission& daily() { return store().getDaily(); }

Ref<Label> paragraph(std::string text, Size box, Colour colour = kWhite) {
  return Label::create(std::move(text), paragraph_style(28, box, colour));
}

void add_tally(Node& page, const char* mark, int count, Point at) {
  page.add(Sprite::create(mark), {.at = at});
  page.add(ui_label(std::to_string(count), 32), {.at = at + Point{70, 0}});
}

// Eight right answers already win: 8 gives the green text, 7 the red one.
Ref<Label> verdict() {
  constexpr Size kBox{386, 100};
  if (daily().getAllRight() >= kRightAnswersToWin) {
    return paragraph("恭喜您答對8題以上,請點擊右側抽取獎勵~", kBox, kGreen);
  }
  return Label::create("Sorry,答對題目少於8題,明天繼續加油吧~",
                       rimmed(paragraph_style(28, kBox, kRed)));
}

}  // namespace

DailyQuiz::DailyQuiz() { show_page(); }

void DailyQuiz::show_page() {
  page_ = add(Layer::create());
  // The closing fade runs on the page alone; cascading carries it to the texts and answers inside.
  page_->set_cascades(true);
  lottery_ = page_->add(LYLottery::create_with_reward(daily().getQuestionReward()),
                        {.at = Spot{225, 0.33}});
  // With the quiz unfinished and no current question, the page shows just the draw.
  if (daily().isQuestionDone()) {
    createQuestionDoneLayer();
  } else if (const QuizQuestion* question = daily().getCurrentQuestion()) {
    createQuestionLayer(*question);
  }
}

void DailyQuiz::createQuestionLayer(const QuizQuestion& question) {
  page_->add(paragraph(daily().getCurrentQuestionDescription().value_or(""), {520, 80}),
             {.at = centre() + Point{-10, -60}});
  answers_ = page_->add(Menu::at_origin(kAnswerPriority));
  int position = 0;
  // The store shuffles the answers, so `position` picks the row and its picture while `answer`
  // picks the text.
  for (const int answer : daily().getRandomAnswersOfCurrentQuestion()) {
    add_answer(question, ++position, answer);
  }
}

void DailyQuiz::add_answer(const QuizQuestion& question, int position, int answer) {
  const bool right = answer == QuizQuestion::kRightAnswer;
  // The second row is mirrored: its text sits further left and its mark at the right end.
  const bool mark_on_right = position == 2;
  const auto item =
      MenuItem::create(format("pic/daily/r_answer_normal_%d.png", position),
                       format("pic/daily/r_answer_selected_%d.png", position),
                       [this, right](MenuItem& chosen) { onChooseAnswer(chosen, right); });
  item->set_cascades(true);
  item->add(ui_label(question.answer(answer), 24, kAnswerBlue),
            {.at = {mark_on_right ? 186 : 240, 38}});
  item->add(Sprite::create(right ? kRightMark : kWrongMark), {.at = {mark_on_right ? 386 : 36, 35},
                                                              .tag = kAnswerMarkTag,
                                                              .scale = 0.6f,
                                                              .visible = false});
  // Rows are 70 apart: positions 1, 2 and 3 lie 130, 200 and 270 below the centre.
  answers_->add(item, {.at = centre() + Point{-60, -130 - 70 * (position - 1)}});
}

void DailyQuiz::onChooseAnswer(MenuItem& item, bool right) {
  log_line("LYDailyMissionLayer::onChooseAnswer.");
  item.set_selected(true);
  item.child(kAnswerMarkTag)->set_visible(true);
  // Without this a second answer could be tapped and counted during the fade.
  answers_->set_enabled(false);
  // The result must be recorded before the store moves off this question.
  daily().answerQuestion(right);
  // Moving on before the page has faded keeps a restart from counting this question twice.
  const bool page_follows = daily().nextQuestion() || daily().isQuestionDone();
  page_->run(sequence(fade_out(0.8f), call([this, page_follows] { nextQuestion(page_follows); })));
}

// Removing the children also destroys the old draw, so the weak `lottery_` turns null if no page
// follows.
void DailyQuiz::nextQuestion(bool page_follows) {
  remove_children();
  if (page_follows) show_page();
}

void DailyQuiz::createQuestionDoneLayer() {
  const Point heading = centre() + Point{-66, -80};
  page_->add(paragraph("今日答題全部完成~", {386, 60}), {.at = heading});
  // From the centre, the tick lands at (-216, -160) and the cross 220 further right, at (4, -160).
  const Point tick = heading + Point{-150, -80};
  add_tally(*page_, kRightMark, daily().getAllRight(), tick);
  add_tally(*page_, kWrongMark, daily().getAllWrong(), tick + Point{220, 0});
  page_->add(verdict(), {.at = centre() + Point{-66, -260}});
}

}  // namespace heartroom
