#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "utils/JsonNode.h"

namespace heartroom {

enum class RewardState { kLocked = 0, kTakeable = 1, kTaken = 2 };
enum class RewardType { kCoins = 1, kDiamonds = 2, kEnergy = 3 };

/// The "type" of a claim for a daily reward.
inline constexpr int kClaimMissionReward = 1;
inline constexpr int kClaimQuizReward = 2;

/// The prize of a daily mission or of the daily quiz.
struct DailyReward {
  RewardState state{};
  RewardType reward_type{};
  int reward_num = 0;
};

/// The server's record of one of today's missions.
struct MissionRecord {
  int require_num = 0;
  int cur_num = 0;
  DailyReward reward;
};

/// One question of the quiz. Answers are numbered from 1, and answer 1 is the right one.
struct QuizQuestion {
  static constexpr int kRightAnswer = 1;

  int id = 0;
  std::string title;
  std::array<std::string, 3> answers;

  const std::string& answer(int number) const { return answers.at(number - 1); }
};

/// Today's missions and the daily quiz. The place in the quiz survives a restart.
class LYDailyMission {
 public:
  static constexpr int kQuestionsPerDay = 10;

  /// Reads the packaged tables and the saved place in the quiz.
  void init();
  void init_with_json(const JsonNode& result);
  void description() const;

  /// Missions count from 1 in table order. These are empty for one that is not known today.
  std::optional<std::string> getMissionDescription(int mission) const;
  std::optional<std::string> getMissionProgress(int mission) const;
  std::optional<DailyReward> getMisstionReward(int mission) const;
  /// By mission id.
  const std::map<int, MissionRecord>& getMissions() const { return missions_; }
  void set_mission_state(int mission, RewardState state);

  /// Null when there is no current question.
  const QuizQuestion* getCurrentQuestion() const;
  std::optional<std::string> getCurrentQuestionDescription() const;
  /// The answer numbers 1 to 3 in the order in which to show them.
  std::array<int, 3> getRandomAnswersOfCurrentQuestion() const;
  void answerQuestion(bool right);
  /// False at the last question.
  bool nextQuestion();
  bool isQuestionDone() const;
  /// The server's state, or while that is locked, what the answers so far have earned.
  RewardState getQuestionState() const;
  void setQuestionState(RewardState state) { question_state_ = state; }
  DailyReward getQuestionReward() const;

  const std::vector<int>& getQuestions() const { return questions_; }
  int getCurQuestionIndex() const { return cur_question_index_; }
  int getAllRight() const { return all_right_; }
  int getAllWrong() const { return all_wrong_; }
  RewardType getQuestionRewardType() const { return question_reward_type_; }
  int getQuestionRewardNum() const { return question_reward_num_; }

 private:
  /// One row of the packaged mission table.
  struct StaticMission {
    int id = 0;
    /// Its required number is the id of a work task rather than a count.
    bool names_task = false;
    std::string task_definition;
  };

  const MissionRecord* record_of(int mission) const;
  bool all_answered() const { return all_right_ + all_wrong_ >= kQuestionsPerDay; }
  void restart_quiz();
  void save_quiz_progress() const;

  RewardState question_state_{};
  std::vector<StaticMission> static_mission_;
  std::map<int, MissionRecord> missions_;
  std::vector<QuizQuestion> static_question_;
  std::vector<int> questions_;
  int cur_question_index_ = 0;
  int all_right_ = 0;
  int all_wrong_ = 0;
  RewardType question_reward_type_{};
  int question_reward_num_ = 0;
};

}  // namespace heartroom
