#pragma once

#include "room/daily/LYLottery.h"

namespace heartroom {

/// The lower half of the daily panel: one question at a time, then the summary.
class DailyQuiz : public Layer {
 public:
  static Ref<DailyQuiz> create() { return make<DailyQuiz>(); }
  DailyQuiz();

  /// Null while the page is empty, which it is when the questions run out early.
  LYLottery* lottery() const { return lottery_.get(); }

 private:
  void show_page();
  void createQuestionLayer(const QuizQuestion& question);
  void createQuestionDoneLayer();
  void add_answer(const QuizQuestion& question, int position, int answer);
  void onChooseAnswer(MenuItem& item, bool right);
  void nextQuestion(bool page_follows);

  Node* page_ = nullptr;
  Menu* answers_ = nullptr;
  Weak<LYLottery> lottery_;
};

}  // namespace heartroom
