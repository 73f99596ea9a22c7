/*
 * Joins the fixed rows of the packaged task table with the state in a server reply to make a
 * companion's task list, and looks up the task in progress. The template must be in the data store
 * before a reply is read, as titles, ranks and talk come only from there.
 */
#include "core/model/LYTasks.h"

#include <algorithm>

#include "core/LYDataManager.h"

namespace heartroom {

void LYTaskItem::config_static_with_json(const JsonNode& value) {
  // A null row leaves the item as it was.
  if (value.is_null()) return;
  task_id_ = value["task_id"].as_int();
  rank_ = value["rank_id"].as_int();
  title_ = value["title"].as_text();
  talk_ = value["talk"].as_text();
}

void LYTaskItem::init_with_template(const LYTaskItem& fixed, const JsonNode& state) {
  task_id_ = fixed.task_id_;
  rank_ = fixed.rank_;
  title_ = fixed.title_;
  talk_ = fixed.talk_;
  task_status_ = static_cast<TaskStatus>(state["status"].as_int());
  counts_ = state["counts"].as_int();
}

void LYTasks::init_pet_tasks_with_template_and_dynamic(int pet, const JsonNode& value) {
  Records<LYTaskItem> tasks;
  for (const JsonNode& state : value.elements()) {
    // The item goes in before the lookup, so the list keeps the length and order of the reply even
    // when an id is unknown.
    tasks.push_back(LYTaskItem::create());
    const auto& fixed = entry_or_empty(store().getTask_template(), state["task_id"].as_int());
    if (fixed) tasks.back()->init_with_template(*fixed, state);
  }
  tasks_[pet] = std::move(tasks);
}

Ref<LYTaskItem> LYTasks::get_pet_current_task(int pet) const {
  const Records<LYTaskItem>& tasks = get_pet_tasks(pet);
  const auto found = std::ranges::find(tasks, TaskStatus::kUnderWay, &LYTaskItem::getTask_status);
  return found == tasks.end() ? nullptr : *found;
}

}  // namespace heartroom
