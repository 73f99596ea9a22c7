#pragma once

#include "core/model/LYShower.h"
#include "utils/prelude.h"

namespace heartroom {

/// What a row of a player list shows: name, gender, flowers, level, VIP grade and one button.
/// Its origin is the row's centre.
class PlayerCell : public Node {
 protected:
  PlayerCell(int index, const Ref<LYShower>& record, Colour name_colour);

  void add_button(const Ref<MenuItem>& button);

  int index() const { return index_; }
  const std::string& player_id() const { return record_->getShower_id(); }

 private:
  void add_grade(const char* picture, Point at, int grade);

  int index_;
  Ref<LYShower> record_;
};

/// A friend's row, whose button writes him a note.
class HaoyouCell : public PlayerCell {
 public:
  HaoyouCell(int index, const Ref<LYShower>& record);

 private:
  void callSendMessage();
};

/// A stranger's row, whose button asks him to be friends.
class NeighborCell : public PlayerCell {
 public:
  NeighborCell(int index, const Ref<LYShower>& record);

 private:
  void callMakefriend();
};

}  // namespace heartroom
