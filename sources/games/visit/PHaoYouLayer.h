#pragma once

#include <optional>
#include <string>

#include "core/ScreenLayer.h"
#include "core/model/LYLives.h"
#include "core/model/PrankCounts.h"
#include "widgets/LYPromptBoxLayer.h"

namespace heartroom {

class BubbleFan;
class LYShower;
class PrankMarks;
class PrankPanel;

/// A friend's home: play with the friend's companion, prank him, clean him or leave a note.
/// It is built from the visited friend's record in the data store, and keeps his marks there.
class PHaoYouLayer : public ScreenLayer, public LYPromptBoxLayerDelegate {
 public:
  /// `friend_index` is the friend's place in the friends list.
  static Ref<PHaoYouLayer> create_with_manPet_id(int companion, int friend_index,
                                                 std::string friend_id);
  /// The home that the friends screen opened last, for the way back from a game.
  static Ref<Scene> current_visit_scene();

  PHaoYouLayer(int companion, int friend_index, std::string friend_id);

  void messageBox(int tag) override;

 private:
  /// Another player's mark that the server has been asked to clean.
  struct Cleaning {
    PrankKind kind;
    Ref<Node> mark;
  };

  void on_enter() override;
  void keyBackClicked() override { fhCallBack(); }
  void notification_http_error();

  void add_room();
  void creat_Boy(const LYShower& host);
  void add_buttons();
  void addQiPao();
  /// A companion with marks or in rags cannot be tapped, and does not play.
  bool is_marked() const;

  void xiaoRenCallBack();
  void qiPaoCallBack(LiveId game);
  void qiPaoTSCallBack(LiveId game);
  void http_221_play_other_live();
  void ztCallBack();
  void fhCallBack();
  void notification_200_callback();
  void notification_202_callback();

  void add_pranks();
  void choose_prank(PrankKind kind);
  void offer_pranks(PrankKind kind);
  void clean_mark(PrankKind kind, MenuItem& mark);
  void notification_107_tricky();
  void notification_227_tricky();
  void notification_228_tricky();

  int companion_;
  std::string friend_id_;
  LiveId game_type_ = kLiveSleep;
  BubbleFan* bubbles_ = nullptr;

  PrankCounts pranks_left_;
  PrankPanel* prank_panel_ = nullptr;
  PrankMarks* marks_ = nullptr;
  /// The requests that are under way.
  std::optional<PrankKind> pranking_;
  std::optional<Cleaning> cleaning_;
};

}  // namespace heartroom
