#pragma once

#include "core/model/LYPaihangItem.h"
#include "utils/prelude.h"

namespace heartroom {

/// One row of the ranking. Its origin is its lower-left corner.
class ph_OneLine : public Node {
 public:
  /// `write_note` is given the id of the row's player.
  ph_OneLine(int button_priority, Handler<const std::string&> write_note);

  /// Without a record the row is blank.
  void setupView(int rank, const LYPaihangItem* record, RankingKind kind);

 private:
  std::string player_id_;
  Sprite* strip_ = nullptr;
  Label* rank_ = nullptr;
  Label* nickname_ = nullptr;
  Label* score_ = nullptr;
  MenuItem* note_button_ = nullptr;
};

}  // namespace heartroom
