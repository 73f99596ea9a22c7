/*
 * Holds the client's copy of the game's data: static tables read from packaged JSON, and the
 * player's state, filled in from JSON nodes that callers pass in. `init_data_manager` sets the
 * starting state, clearing the player's data, loading the tables and reading the saved login.
 * After that the `config_` and `update_` methods each replace or amend one part. Outfits go
 * through a trial copy, which becomes the worn outfit only in `wear_clothes_temp`.
 */
#include "core/LYDataManager.h"

#include <algorithm>

#include "core/saved_login.h"
#include "utils/TKAppUtils.h"
#include "utils/TKResourceLoader.h"

namespace heartroom {
namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

LYDataManager& LYDataManager::get_instance() { return shared<LYDataManager>(); }

void LYDataManager::init_request_status() {
  has_select_server_ = false;
  has_init_current_pet_task_ = false;
}

void LYDataManager::init_data_manager() {
  in_game_ = false;
  heartbeat_token_.clear();
  tick_interval_ = 1;
  init_user_data();
  init_static_data();
  sign_in_ = {};
  information_ = {};
  account_ = saved_account();
  password_ = saved_password();
}

void LYDataManager::init_user_data() {
  player_info_ = {};
  manpets_ = {};
  story_ = {};
  lives_ = {};
  tasks_ = {};
  bulletin_ = {};
  tricky_item_ = {};
  daily_.init();
  skins_ = {};
}

void LYDataManager::init_static_data() {
  config_static_clothes();
  config_static_achievements();
  config_static_tasks();
  config_static_paper();
}

void LYDataManager::config_static_clothes() {
  log_line("LYDataManager::config_static_clothes.");
  // The same object holds the packaged garments and the marks of who wears them, so loading the
  // table again also drops those marks.
  clothes_ = {};
  clothes_.config_static_with_json(packaged_json("config/item"));
}

void LYDataManager::config_static_achievements() {
  log_line("LYDataManager::config_static_achievements.");
  LYAchievement::Table table;
  for (const auto& [id, row] : packaged_json("config/achievement").members()) {
    // The id is the row's key in the JSON object, so it is converted from text here.
    table[to_int(id)] = LYAchievementItem::read(row, &LYAchievementItem::config_static_with_json);
  }
  achievements_ = LYAchievement::create_with_static_data(std::move(table));
}

void LYDataManager::config_static_tasks() {
  log_line("LYDataManager::config_static_tasks.");
  // Tasks are filed under the id in their own row, and the last row with a given id wins. Clearing
  // first keeps tasks of an earlier load from staying behind.
  task_template_.clear();
  const JsonNode rows = packaged_json("config/task");
  for (const auto& task : LYTaskItem::read_all(rows, &LYTaskItem::config_static_with_json)) {
    task_template_[task->getTask_id()] = task;
  }
}

void LYDataManager::config_static_paper() {
  log_line("LYDataManager::config_static_paper.");
  const JsonNode table = packaged_json("config/paper");
  // Anything but a JSON object is not converted, and a new dictionary takes its place.
  paper_ = table.is_object() ? TKResourceLoader::get_instance().dictionary_with_json(table)
                             : Value::dictionary();
}

void LYDataManager::show_paper() const {
  for (const Value& kind : paper_.items()) {
    log_line("value === %s", kind["price"].as_text().c_str());
  }
}

void LYDataManager::config_information(const JsonNode& value) {
  const JsonNode data = value["user_data"];
  // The states below are appended, so without this a second call would add to the old list.
  information_.reward.clear();
  for (const std::string& state : value["user_reward_state"].as_texts()) {
    information_.reward.push_back(to_int(state));
  }
  information_.hobbys = data["ideal_type"].as_ints();
  std::vector<std::string> birthday;
  TKAppUtils::split(data["birthday"].as_text(), "-", birthday);
  // A date such as "2000-5-12" gives year 2000, month 5 and day 12. Text that does not split into
  // three parts leaves the earlier date standing.
  if (birthday.size() == 3) {
    information_.year = to_int(birthday[0]);
    information_.month = to_int(birthday[1]);
    information_.day = to_int(birthday[2]);
  }
  information_.personal_desc = data["personal_desc"].as_text();
  information_.weight = data["weight"].as_int();
  information_.area = to_int(data["area"].as_text());
  information_.photo = data["photo"].as_text();
  information_.age = data["age"].as_int();
  information_.height = data["height"].as_int();
  information_.married = data["marriage"].as_int();
  information_.constellation = data["constellation"].as_int();
}

void LYDataManager::config_mails_info(const JsonNode& value) {
  mails_ = LYMailItem::read_all(value, &LYMailItem::init_data_with_json);
}

void LYDataManager::update_mail_status(unsigned mail_id) {
  // An id that no mail has changes nothing.
  for (const auto& mail : mails_) {
    if (mail->getMail_id() == mail_id) mail->setRead(true);
  }
}

void LYDataManager::delete_mail(unsigned mail_id) {
  std::erase_if(mails_, [mail_id](const auto& mail) { return mail->getMail_id() == mail_id; });
  for (const auto& mail : mails_) {
    log_line("ID === %u", mail->getMail_id());
    log_line("mail_id === %u", mail_id);
  }
  log_line("arrcount ====== %d", static_cast<int>(mails_.size()));
  for (const auto& mail : mails_) log_line("删除数组%s", mail->getContent().c_str());
}

bool LYDataManager::exist_unread_mail() const {
  // False for an empty mailbox, since `all_of` holds for an empty range.
  return !std::ranges::all_of(mails_, &LYMailItem::getRead);
}

void LYDataManager::config_paihang_info(const JsonNode& value) {
  paihangs_ = LYPaihangItem::read_all(value, &LYPaihangItem::init_data_with_dict);
}

void LYDataManager::update_news(const JsonNode& value) {
  // The new counts replace the old ones whole, so a key missing from `value` is gone afterwards.
  news_.clear();
  for (const auto& [key, count] : value.members()) news_[key] = count.as_int();
}

void LYDataManager::initialize_clothes_temp(int pet) {
  // Pet 0 stands for no pet: the current outfit is emptied, and the trial copy is not taken anew.
  if (pet == 0) {
    cur_pet_clothes_ = {};
    return;
  }
  cur_pet_clothes_ = clothes_.outfit_of(pet);
  copy_clothes_temp();
}

void LYDataManager::wear_clothes_temp() {
  // The old outfit is unmarked before the new one is marked. The other way round, a garment in
  // both outfits would end up as not worn.
  clothes_.mark(cur_pet_clothes_, LYClothesItem::kNotWorn);
  clothes_.mark(clothes_temp_.outfit(), get_current_manpet_id());
  cur_pet_clothes_ = clothes_temp_.outfit();
}

void LYDataManager::config_zg_info(const JsonNode& value) {
  // An empty list wipes the marks, while any other is written over those already there.
  if (value.elements().empty()) prank_marks_ = {};
  prank_marks_.overwrite_with(value);
}

void LYDataManager::update_now_time(const JsonNode& value) {
  hour_ = value["hour"].as_int();
  minute_ = value["minu"].as_int();
  second_ = value["seco"].as_int();
  log_line("setHour = %d, setMinute = %d, setSecond = %d", hour_, minute_, second_);
}

void LYDataManager::seed_energy_countdown() {
  const int seconds = player_info_.getAdd_Energy_Seconds();
  // Splits the seconds for a countdown in minutes and seconds: 605 gives 10 and 5.
  tili_minute_ = seconds / kSecondsPerMinute;
  tili_second_ = seconds % kSecondsPerMinute;
  log_line("time == %d, Minute == %d, Second == %d", seconds, tili_minute_, tili_second_);
}

}  // namespace heartroom
