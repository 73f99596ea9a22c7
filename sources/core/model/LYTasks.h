#pragma once

#include <map>
#include <string>

#include "core/model/Record.h"

namespace heartroom {

/// Where a work task stands: under way, never done, or the rating of its last run.
enum class TaskStatus { kUnderWay = -1, kNotDone = 0, kRatedS, kRatedA, kRatedB, kRatedF };

/// One work task that a companion can be sent out on.
class LYTaskItem : public Record<LYTaskItem> {
 public:
  /// From one row of the packaged task table.
  void config_static_with_json(const JsonNode& value);
  /// Takes the fixed part from the template and the state from an element of a reply's "tasks".
  void init_with_template(const LYTaskItem& fixed, const JsonNode& state);

  int getTask_id() const { return task_id_; }
  const std::string& getTitle() const { return title_; }
  int getRank() const { return rank_; }
  const std::string& getTalk() const { return talk_; }
  TaskStatus getTask_status() const { return task_status_; }
  void setTask_status(TaskStatus status) { task_status_ = status; }
  int getCounts() const { return counts_; }

 private:
  int task_id_ = 0;
  std::string title_;
  int rank_ = 0;
  std::string talk_;
  TaskStatus task_status_{};
  int counts_ = 0;
};

/// The packaged task table, by task id.
using TaskTemplate = std::map<int, Ref<LYTaskItem>>;

/// What the last work task earned.
struct TaskRewards {
  TaskStatus status{};
  int coin = 0;
  int exp = 0;
  int mood = 0;
};

/// The work tasks of every companion.
class LYTasks {
 public:
  /// Replaces the companion's list. A task that the data store's template lacks stays blank.
  void init_pet_tasks_with_template_and_dynamic(int pet, const JsonNode& value);

  /// Empty until the companion's list has been loaded.
  const Records<LYTaskItem>& get_pet_tasks(int pet) const { return entry_or_empty(tasks_, pet); }
  /// The first task that is under way, or null.
  Ref<LYTaskItem> get_pet_current_task(int pet) const;

 private:
  std::map<int, Records<LYTaskItem>> tasks_;
};

}  // namespace heartroom
