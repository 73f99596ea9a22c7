#pragma once

#include "social/SocialPopup.h"
#include "social/mail/note_paper.h"
#include "widgets/text/LYJYTextField.h"

namespace heartroom {

/// The note writer: the player picks a paper, types a text and sends it to another player.
///
/// The screen under it shows a failed request, after which the text is still there.
class LYPrvLetter : public SocialPopup, public TextDelegate {
 public:
  /// Above everything that a social screen or popup holds.
  static constexpr int kDepth = 100;

  static Ref<LYPrvLetter> create(std::string receiver_id) {
    return make<LYPrvLetter>(std::move(receiver_id));
  }
  explicit LYPrvLetter(std::string receiver_id);

  /// Lifts the note clear of the keyboard.
  void Attachaction() override { move_board_to(0.7); }
  void Detachaction() override { move_board_to(0.5); }

 private:
  void on_enter() override;
  void setupView();
  void add_paper_picker();
  void choose_paper(int index);
  void move_board_to(double height_fraction);

  void OKCallback();
  void notification_403_callback();
  void CancalCallback();
  void CloseCallback();

  std::string receiver_id_;
  int paper_type_ = kPlainPaper;
  Node* board_ = nullptr;
  Node* highlight_ = nullptr;
  Sprite* paper_ = nullptr;
  LYJYTextField* field_ = nullptr;
};

}  // namespace heartroom
