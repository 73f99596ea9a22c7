/*
 * Tests the daily missions and the quiz on a tiny package and hand-written server replies. The
 * fixture installs the tables, then starts a new day, so each test begins at the first question.
 * Later calls to start_day either renew that day or continue it.
 */
#include <set>

#include "tests/core/CoreFixture.h"

namespace heartroom {
namespace {

class Daily : public CoreFixture {
 protected:
  // The tables and the reply differ on purpose: mission 4 is missing from the reply, mission 5
  // from the table, and mission 3 wants a task that no table has.
  Daily() {
    use_package({
        {"config/task", R"([{"task_id":1001,"title":"Picnic"}])"},
        {"config/dailytask", R"([{"id":"1","type":"1","task_definition":"Play %d times %n%s"},
            {"id":"2","type":"4","task_definition":"Finish %s"},
            {"id":"3","type":"4","task_definition":"Finish %s"},
            {"id":"4","type":"1","task_definition":"Not today"}])"},
        {"config/question", R"([{"id":"7","title":"Why","1":"a","2":"b","3":"c"}])"},
    });
    start_day(true);
  }

  void start_day(bool is_new) {
    // Ten questions, of which just the second, 7, is in the table.
    reply(706, format(R"({"is_new":%s,"question":[1,7,1,1,1,1,1,1,1,1],"tasks":{
        "1":{"require_num":3,"cur_num":1},"2":{"require_num":1001,"state":2},
        "3":{"require_num":9},"5":{}}})",
                      is_new ? "true" : "false"));
  }

  // Gives the right answers first: `answer(7, 3)` is seven right, then three wrong.
  void answer(int right, int wrong) {
    for (int count = 0; count < right + wrong; ++count) {
      daily.answerQuestion(count < right);
      daily.nextQuestion();
    }
  }

  LYDailyMission& daily = store().getDaily();
};

TEST_F(Daily, MissionTextsAreFilledInSafely) {
  // The number replaces %d alone; the other placeholders must come through as plain text.
  EXPECT_EQ(daily.getMissionDescription(1), "Play 3 times %n%s");
  EXPECT_EQ(daily.getMissionProgress(1), "1/3");
  EXPECT_EQ(daily.getMissionDescription(2), "Finish \"Picnic\"");
  // Here `require_num` is a task's id, not a count, so the progress is 1/1 and not out of 1001.
  EXPECT_EQ(daily.getMissionProgress(2), "1/1");
  EXPECT_EQ(daily.getMissionDescription(3), std::nullopt);
  for (const int unknown : {0, 4, 5}) {
    EXPECT_FALSE(daily.getMissionDescription(unknown) || daily.getMissionProgress(unknown) ||
                 daily.getMisstionReward(unknown))
        << unknown;
  }
}

TEST_F(Daily, ThePlaceInTheQuizLastsForTheDay) {
  // The first question, 1, is unknown. One answer moves on to 7, which is shown as number 2.
  EXPECT_EQ(daily.getCurrentQuestion(), nullptr);
  answer(1, 0);
  // Reloads the store as a restart would. `daily` is a reference to the store's own object and is
  // used again afterwards.
  store().init_data_manager();
  start_day(false);
  EXPECT_EQ(daily.getCurrentQuestionDescription(), "2.Why?");
  EXPECT_EQ(daily.getAllRight(), 1);

  start_day(true);
  store().init_data_manager();
  // Neither count goes below 0, so a sum of 0 means that both were reset.
  EXPECT_EQ(daily.getCurQuestionIndex() + daily.getAllRight(), 0);
}

TEST_F(Daily, EightOfTenAnswersEarnTheReward) {
  // Nine right answers pass the mark of eight, yet the reward stays locked until the tenth is
  // given.
  answer(9, 0);
  EXPECT_FALSE(daily.isQuestionDone());
  EXPECT_EQ(daily.getQuestionState(), RewardState::kLocked);
  for (const auto& [right, state] :
       {std::pair{7, RewardState::kLocked}, {8, RewardState::kTakeable}}) {
    start_day(true);
    answer(right, 10 - right);
    EXPECT_TRUE(daily.isQuestionDone());
    // The place stays on the last question, index 9, after the tenth answer.
    EXPECT_EQ(daily.getCurQuestionIndex(), 9);
    EXPECT_EQ(daily.getQuestionReward().state, state);
  }
}

TEST_F(Daily, AnswersComeInEveryOrder) {
  std::set<std::array<int, 3>> orders;
  // Three answers have 3 * 2 * 1 = 6 orders. If they are equally likely, 200 draws miss one with a
  // chance far below one in a billion.
  for (int draw = 0; draw < 200; ++draw) orders.insert(daily.getRandomAnswersOfCurrentQuestion());
  EXPECT_EQ(orders.size(), 6);
  EXPECT_THAT(orders, testing::Each(testing::UnorderedElementsAre(1, 2, 3)));
}

}  // namespace
}  // namespace heartroom
