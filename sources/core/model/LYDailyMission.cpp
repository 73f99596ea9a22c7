#include "core/model/LYDailyMission.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "core/settings_keys.h"
#include "utils/TKAppUtils.h"
#include "utils/TKResourceLoader.h"

namespace heartroom {
namespace {

constexpr int kWorkTaskMission = 4;
constexpr int kRightAnswersForReward = 8;
constexpr int kNeverSaved = -1;

MissionRecord read_mission(const JsonNode& value) {
  return {.require_num = value["require_num"].as_int(),
          .cur_num = value["cur_num"].as_int(),
          .reward = {.state = static_cast<RewardState>(value["state"].as_int()),
                     .reward_type = static_cast<RewardType>(value["reward_type"].as_int()),
                     .reward_num = value["reward_num"].as_int()}};
}

int draw_answer_number() {
  const float draw = random_unit();
  if (draw < 0.33f) return 1;
  return draw < 0.66f ? 2 : 3;
}

}  // namespace

void LYDailyMission::init() {
  *this = {};
  for (const JsonNode& row : packaged_json("config/dailytask").elements()) {
    static_mission_.push_back({to_int(row["id"].as_text()),
                               to_int(row["type"].as_text()) == kWorkTaskMission,
                               row["task_definition"].as_text()});
  }
  for (const JsonNode& row : packaged_json("config/question").elements()) {
    static_question_.push_back({to_int(row["id"].as_text()),
                                row["title"].as_text(),
                                {row["1"].as_text(), row["2"].as_text(), row["3"].as_text()}});
  }
  cur_question_index_ = settings().get_int(setting::kQuizIndex, kNeverSaved);
  all_right_ = settings().get_int(setting::kQuizRight, kNeverSaved);
  all_wrong_ = settings().get_int(setting::kQuizWrong, kNeverSaved);
  if (std::min({cur_question_index_, all_right_, all_wrong_}) <= kNeverSaved) restart_quiz();
}

void LYDailyMission::init_with_json(const JsonNode& result) {
  question_state_ = static_cast<RewardState>(result["question_state"].as_int());
  question_reward_type_ = static_cast<RewardType>(result["question_reward_type"].as_int());
  question_reward_num_ = result["question_reward_num"].as_int();
  if (result["is_new"].as_bool()) restart_quiz();
  missions_.clear();
  for (const auto& [id, record] : result["tasks"].members()) {
    missions_[to_int(id)] = read_mission(record);
  }
  questions_ = result["question"].as_ints();
}

void LYDailyMission::description() const {
  log_line("================== LYDailyMission::description ===================");
  log_line("Question_state = %d", static_cast<int>(question_state_));
  log_line("_missions:");
  for (const auto& [id, record] : missions_) {
    log_line("    key: %s, values:", std::to_string(id).c_str());
    const std::pair<const char*, int> entries[] = {
        {"cur_num", record.cur_num},
        {"require_num", record.require_num},
        {"reward_num", record.reward.reward_num},
        {"reward_type", static_cast<int>(record.reward.reward_type)},
        {"state", static_cast<int>(record.reward.state)}};
    for (const auto& [key, value] : entries) log_line("        key: %s, value: %d", key, value);
  }
  log_line("_questions:");
  for (const int id : questions_) log_line("    %d", id);
  log_line("================== LYDailyMission::end() ===================");
}

std::optional<std::string> LYDailyMission::getMissionDescription(int mission) const {
  if (mission < 1)
    log_line("LYDailyMission::getMissionDescription(int missionID) -- missionID < 1.~");
  const MissionRecord* record = record_of(mission);
  if (!record) return std::nullopt;
  const StaticMission& row = static_mission_[mission - 1];
  if (!row.names_task) {
    return TKAppUtils::fill_placeholder(row.task_definition, std::to_string(record->require_num));
  }
  const auto& task = entry_or_empty(store().getTask_template(), record->require_num);
  if (!task) return std::nullopt;
  return TKAppUtils::fill_placeholder(row.task_definition, '"' + task->getTitle() + '"');
}

std::optional<std::string> LYDailyMission::getMissionProgress(int mission) const {
  if (mission < 1) log_line("LYDailyMission::getMissionProgress(int missionID) -- missionID < 1.~");
  const MissionRecord* record = record_of(mission);
  if (!record) return std::nullopt;
  if (static_mission_[mission - 1].names_task) {
    return format("%d/%d", record->reward.state == RewardState::kLocked ? 0 : 1, 1);
  }
  return format("%d/%d", record->cur_num, record->require_num);
}

std::optional<DailyReward> LYDailyMission::getMisstionReward(int mission) const {
  const MissionRecord* record = record_of(mission);
  return record ? std::optional(record->reward) : std::nullopt;
}

void LYDailyMission::set_mission_state(int mission, RewardState state) {
  const auto record = missions_.find(mission);
  if (record != missions_.end()) record->second.reward.state = state;
}

const MissionRecord* LYDailyMission::record_of(int mission) const {
  if (mission < 1 || mission > std::ssize(static_mission_)) return nullptr;
  const auto record = missions_.find(static_mission_[mission - 1].id);
  return record == missions_.end() ? nullptr : &record->second;
}

const QuizQuestion* LYDailyMission::getCurrentQuestion() const {
  if (cur_question_index_ >= std::ssize(questions_)) {
    log_line("LYDailyMission::getCurrentQuestion() -- Error:_curQuestionIndex is outoff range.~");
    return nullptr;
  }
  const auto row =
      std::ranges::find(static_question_, questions_[cur_question_index_], &QuizQuestion::id);
  return row == static_question_.end() ? nullptr : &*row;
}

std::optional<std::string> LYDailyMission::getCurrentQuestionDescription() const {
  const QuizQuestion* question = getCurrentQuestion();
  if (!question) return std::nullopt;
  return format("%d.%s?", cur_question_index_ + 1, question->title.c_str());
}

std::array<int, 3> LYDailyMission::getRandomAnswersOfCurrentQuestion() const {
  const int first = draw_answer_number();
  int second = first;
  while (second == first) second = draw_answer_number();
  return {first, second, 1 + 2 + 3 - first - second};
}

void LYDailyMission::answerQuestion(bool right) {
  ++(right ? all_right_ : all_wrong_);
  save_quiz_progress();
}

bool LYDailyMission::nextQuestion() {
  if (cur_question_index_ >= std::ssize(questions_) - 1) return false;
  ++cur_question_index_;
  save_quiz_progress();
  return true;
}

bool LYDailyMission::isQuestionDone() const {
  return cur_question_index_ >= kQuestionsPerDay - 1 && all_answered();
}

RewardState LYDailyMission::getQuestionState() const {
  if (question_state_ != RewardState::kLocked) return question_state_;
  const bool earned = all_answered() && all_right_ >= kRightAnswersForReward;
  return earned ? RewardState::kTakeable : RewardState::kLocked;
}

DailyReward LYDailyMission::getQuestionReward() const {
  return {getQuestionState(), question_reward_type_, question_reward_num_};
}

void LYDailyMission::restart_quiz() {
  cur_question_index_ = all_right_ = all_wrong_ = 0;
  save_quiz_progress();
}

void LYDailyMission::save_quiz_progress() const {
  settings().set(setting::kQuizIndex, cur_question_index_);
  settings().set(setting::kQuizRight, all_right_);
  settings().set(setting::kQuizWrong, all_wrong_);
  settings().flush();
}

}  // namespace heartroom
