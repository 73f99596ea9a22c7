/*
 * Draws one line of the ranking and can be refilled with another player at any time. The
 * constructor makes the parts once and leaves the row blank; setupView then changes pictures,
 * texts and visibility only.
 */
#include "social/ranking/ph_OneLine.h"

#include "widgets/box_parts.h"
#include "widgets/fitted_label.h"

namespace heartroom {
namespace {

constexpr Colour kInk{4, 11, 62};
constexpr Point kRank{50, 20};
constexpr Point kNickname{170, 8};
/// A longer name shrinks, to stay clear of the score.
constexpr float kNicknameWidth = 195;
constexpr Point kScore{410, 25};
constexpr Point kNoteButton{510, 20};

/// The first places have strips of their own, whose medals stand for the number.
constexpr int kMedals = 3;
constexpr int kPlainStrip = 4;

}  // namespace

ph_OneLine::ph_OneLine(int button_priority, Handler<const std::string&> write_note) {
  strip_ = add(Sprite::create(), {.anchor = kBottomLeft});
  rank_ = add(ui_label("", 30, kInk), {.at = kRank});
  nickname_ = add(ui_label("", 30, kInk), {.at = kNickname, .anchor = kBottomLeft});
  score_ = add(ui_label("", 40, kInk), {.at = kScore});
  // Reads player_id_ at the moment of the tap, so a single handler serves every player the row
  // comes to show.
  const auto zhitiaoCallback = [this, write_note] { write_note(player_id_); };
  note_button_ =
      add(Menu::at_origin(button_priority))
          ->add(picture_button("pic/paihang/ph_zhitiao", zhitiaoCallback), {.at = kNoteButton});
  setupView(0, nullptr, RankingKind::kIntellect);
}

void ph_OneLine::setupView(int rank, const LYPaihangItem* record, RankingKind kind) {
  // Rank 2 gets strip 2 and no number; rank 4 or 13 gets the plain strip and its number.
  const bool has_medal = record && rank <= kMedals;
  strip_->set_picture(format("pic/paihang/ph_box_%d.png", has_medal ? rank : kPlainStrip));
  // The button is hidden along with the texts, so a blank row can't send a note to the player it
  // showed before.
  for (Node* part : std::initializer_list<Node*>{rank_, nickname_, score_, note_button_}) {
    part->set_visible(record != nullptr);
  }
  if (!record) return;
  player_id_ = record->getUserid();
  rank_->set_text(has_medal ? "" : std::to_string(rank));
  fit_text(*nickname_, "%s", record->getNickName(), kNicknameWidth);
  score_->set_text(
      std::to_string(kind == RankingKind::kIntellect ? record->getZhiLi() : record->getMeiLi()));
}

}  // namespace heartroom
