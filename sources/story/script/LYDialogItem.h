#pragma once

#include <string>
#include <vector>

#include "core/model/Record.h"

namespace heartroom {

/// How a line is staged.
enum class LineState { kNarration = 0, kFigureEnters = 1, kOverFigure = 3 };

/// One of the answers that a line offers.
struct StoryChoice {
  std::string dialog;
  /// The position of the line that it leads to.
  int next = 0;
};

/// A short text of the clue file, with the head that says it.
struct Clue {
  std::string dialog;
  int head = 0;
};

/// One record of a story file: a line, a row of the chapter table, or a companion's clues.
class LYDialogItem : public Record<LYDialogItem> {
 public:
  void config_static_with_json(const JsonNode& value);
  void story_config_static_with_json(const JsonNode& value);
  void clues_config_static_with_json(const JsonNode& value);

  // A line.
  /// Only a label: lines are addressed by their position in the file.
  int getIndex() const { return index_; }
  /// Empty for narration.
  const std::string& getName() const { return name_; }
  const std::string& getSaid() const { return said_; }
  LineState getStates() const { return state_; }
  int getFigure() const { return figure_; }
  /// The figure's pose.
  int getZishi() const { return pose_; }
  int getHead() const { return head_; }
  const std::string& getBg() const { return background_; }
  bool changes_background() const;
  const std::vector<StoryChoice>& getArray() const { return choices_; }
  /// Where a line without choices leads: a position, or a negative end code.
  int getNext() const { return next_; }

  // A companion's clues.
  int getCluesPetID() const { return clues_pet_id_; }
  const std::vector<Clue>& getCluesArr() const { return clues_; }

  // A row of the chapter table. Here "gold" means coins.
  int getMaxExp() const { return max_exp_; }
  int getMinExp() const { return min_exp_; }
  int getMaxGold() const { return max_coins_; }
  int getMinGold() const { return min_coins_; }
  int getDiamond() const { return diamonds_; }
  float getRand_Diamond() const { return diamond_chance_; }
  float getRand_Cg() const { return picture_chance_; }

 private:
  int index_ = 0;
  std::string name_;
  std::string said_;
  LineState state_{};
  int figure_ = 0;
  int pose_ = 0;
  int head_ = 0;
  std::string background_;
  std::vector<StoryChoice> choices_;
  int next_ = 0;

  int clues_pet_id_ = 0;
  std::vector<Clue> clues_;

  int max_exp_ = 0;
  int min_exp_ = 0;
  int max_coins_ = 0;
  int min_coins_ = 0;
  int diamonds_ = 0;
  float diamond_chance_ = 0;
  float picture_chance_ = 0;
};

}  // namespace heartroom
