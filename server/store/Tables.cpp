#include "server/store/Tables.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/wire/Fields.h"
#include "server/wire/json.h"

namespace heartroom::server {
namespace {

std::ifstream open(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path + "; is the content baked?");
  return file;
}

Json::Value read_table(const std::string& path) {
  std::ostringstream text;
  text << open(path).rdbuf();
  auto table = parse_json(text.str());
  if (!table || table->empty()) throw std::runtime_error(path + " is not a table");
  return std::move(*table);
}

std::vector<std::string> read_words(const std::string& path) {
  std::vector<std::string> words;
  std::ifstream file = open(path);
  for (std::string word; std::getline(file, word);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

/// Some tables write their numbers as text.
int number(const Json::Value& value) {
  return value.isString() ? decimal_value(value.asString()) : value.asInt();
}

template <typename Read>
auto list(const Json::Value& rows, Read read) {
  std::vector<decltype(read(rows))> result;
  for (const auto& row : rows) result.push_back(read(row));
  return result;
}

/// Keyed by the member `key` of each row or, without one, by the row's own name.
template <typename Read>
auto keyed(const Json::Value& rows, Read read, const char* key = nullptr) {
  std::map<int, decltype(read(rows))> result;
  for (auto row = rows.begin(); row != rows.end(); ++row) {
    result.emplace(number(key ? (*row)[key] : row.key()), read(*row));
  }
  return result;
}

Price price(const Json::Value& row) { return {number(row["coin"]), number(row["gold"])}; }
Garment garment(const Json::Value& row) { return {number(row["level"]), price(row)}; }
Paper paper(const Json::Value& row) { return {number(row["price"]), number(row["charm"])}; }
int id(const Json::Value& row) { return number(row["id"]); }

Candidate candidate(const Json::Value& row) {
  return {row["name"].asString(),
          number(row["unlock_grade"]),
          {number(row["need_coin"]), number(row["need_gold"])}};
}

Prize prize(const Json::Value& row) {
  return {static_cast<Prize::Kind>(number(row["reward_type"])), number(row["reward_num"])};
}

std::vector<Prize> prizes(const Json::Value& rows) { return list(rows, prize); }

Goal goal(const Json::Value& row) {
  return {row["goal"].asString(), number(row["threshold"]), prize(row)};
}

Task task(const Json::Value& row) {
  return {number(row["task_id"]), number(row["rank_id"]), list(row["wanted_parts"], number),
          number(row["coin"]), number(row["exp"])};
}

/// In this table "gold" is coins, and the game's rolls stay below each maximum.
ChapterLimits chapter_limits(const Json::Value& row) {
  return {number(row["maxgold"]) - 1, number(row["diamond"]), number(row["maxexp"]) - 1};
}

ProfileChoices profile_choices(const Json::Value& table) {
  const auto count = [&](const char* key) { return static_cast<int>(table[key].size()); };
  return {.areas = count("city"),
          .star_signs = count("constellation"),
          .ideal_types = count("ideal"),
          .centimetres = list(table["height"], number),
          .kilograms = list(table["weight"], number),
          .section_prizes = prizes(table["prizes"])};
}

}  // namespace

Tables::Tables(const std::string& res_dir) {
  const auto table = [&](const char* path) { return read_table(res_dir + "/" + path); };

  const Json::Value economy = table("server/economy");
  level_exp = list(economy["level_exp"], number);
  quiz_prizes = prizes(economy["quiz_prizes"]);
  box_prizes = prizes(economy["box_prizes"]);
  energy_prices = list(economy["energy_prices"], number);
  exchange = list(economy["exchange"], price);
  announcements = economy["announcements"];
  for (const auto& row : economy["series"]) {
    for (const int pet : list(row["pets"], number)) {
      series[pet].push_back({number(row["story_id"]), number(row["start_cost"])});
    }
  }

  calendar = keyed(table("server/calendar"), prizes);
  residents = table("server/residents");
  garments = keyed(table("config/item"), garment, "item_id");
  companions = keyed(table("config/pet"), candidate, "pet_id");
  tasks = list(table("config/task"), task);
  achievements = keyed(table("config/achievement"), goal);
  missions = keyed(table("config/dailytask"), goal, "id");
  question_ids = list(table("config/question"), id);
  papers = keyed(table("config/paper"), paper);
  profile = profile_choices(table("config/register_config"));
  chapters = list(table("story/story_chapter"), chapter_limits);
  forbidden_names = read_words(res_dir + "/config/testfile");
}

}  // namespace heartroom::server
