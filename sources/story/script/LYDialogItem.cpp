/*
 * Fills one record type from three kinds of JSON: a line of a story, a row of the chapter table,
 * or a companion's clues. A given record is meant for one of the three fillers, and the fields of
 * the other kinds keep their defaults.
 */
#include "story/script/LYDialogItem.h"

#include "core/LYDataManager.h"

namespace heartroom {
namespace {

// The nickname is copied in at load time, so lines already loaded keep the old one if it changes.
std::string speaker_named(const std::string& name) {
  if (name == "public") return "";
  return name == "player" ? player().getNickname() : name;
}

}  // namespace

void LYDialogItem::config_static_with_json(const JsonNode& value) {
  const auto text = [&](const char* key) { return value[key].as_text(); };
  // Numbers of a line are read as text and then converted, unlike those of the other two kinds.
  const auto number = [&](const char* key) { return to_int(text(key)); };

  index_ = number("id");
  log_line("_index ************** %d", index_);
  name_ = speaker_named(text("name"));
  said_ = text("said");
  state_ = static_cast<LineState>(number("states"));
  figure_ = number("figure");
  pose_ = number("zishi");
  head_ = number("head");
  background_ = text("bg");

  // The first answer's text decides the case. With it, next_ stays 0 and must not be followed;
  // without it, a second answer is ignored.
  if (text("array1").empty()) {
    next_ = number("next");
    return;
  }
  choices_ = {{text("array1"), number("array1next")}};
  if (!text("array2").empty()) choices_.push_back({text("array2"), number("array2next")});
}

void LYDialogItem::story_config_static_with_json(const JsonNode& value) {
  max_exp_ = value["maxexp"].as_int();
  min_exp_ = value["minexp"].as_int();
  max_coins_ = value["maxgold"].as_int();
  min_coins_ = value["mingold"].as_int();
  diamonds_ = value["diamond"].as_int();
  diamond_chance_ = value["rand_diamond"].as_float();
  picture_chance_ = value["rand_cg"].as_float();
}

void LYDialogItem::clues_config_static_with_json(const JsonNode& value) {
  clues_pet_id_ = value["petid"].as_int();
  for (const JsonNode& clue : value["array"].elements()) {
    clues_.push_back({clue["dialog"].as_text(), clue["head"].as_int()});
  }
}

// Both an empty name and the word "keep" leave the current picture standing.
bool LYDialogItem::changes_background() const {
  return !background_.empty() && background_ != "keep";
}

}  // namespace heartroom
