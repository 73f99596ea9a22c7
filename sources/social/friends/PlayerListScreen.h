#pragma once

#include <optional>
#include <vector>

#include "core/model/LYShower.h"
#include "entry/layout.h"
#include "social/friends/SocialScreen.h"
#include "widgets/NQButton.h"

namespace heartroom {

/// A social screen that lists players on the right, and on the left previews the companion of the
/// selected one among the buttons that act on that player.
class PlayerListScreen : public SocialScreen, public NQButtonListener {
 public:
  void handleButtonEvent(const Touch& touch, NQButtonEvent event, NQButton* button) override;

 protected:
  // The names of the buttons.
  static constexpr char kShowOff[] = "XiuNanChong";
  static constexpr char kOwnRecord[] = "MyKuang";
  static constexpr char kGiveEnergy[] = "SongTiLi";
  static constexpr char kGiveFlower[] = "SongHua";
  static constexpr char kWriteNote[] = "ZhiTiao";
  static constexpr char kVisit[] = "JinRu";

  /// Name the fields in this order.
  struct Layout {
    float list_bottom;
    float list_height;
    float show_off_width;
    /// Where the previewed companion's shadow lies.
    Spot shadow;
  };

  PlayerListScreen(Tab tab, Layout layout);

  /// Builds the list afresh and selects its first player.
  void show_players(Records<LYShower> players);
  /// Leaves no row selected and previews the player's own companion.
  void show_own_companion();
  /// Builds the buttons for the selected player afresh.
  void createButton();

  /// Null while no row is selected.
  const LYShower* selected_player() const;
  int selected_index() const { return selected_.value_or(0); }
  int shown_companion() const { return shown_companion_; }

  /// A round button whose pictures begin with `stem`. One that is `spent` looks pressed.
  void add_action(const char* name, const std::string& stem, Spot at, bool spent = false);
  /// The parent of the buttons that act on the selected player.
  Node& actions() const { return *actions_; }

  virtual Ref<Node> make_cell(int index, const Ref<LYShower>& player) const = 0;
  virtual void add_actions_for(const std::string& player_id) = 0;
  virtual void row_selected() {}
  /// An override passes on the buttons that are not its own.
  virtual void button_released(const std::string& name);

 private:
  void add_show_off_button();
  Ref<Node> make_rows();
  void ButtonCallBack(int index);
  void select(std::optional<int> index);
  void creatPetBoy(const LYShower& record, int companion_when_none);

  Layout layout_;
  Records<LYShower> players_;
  std::vector<MenuItem*> rows_;
  std::optional<int> selected_;
  int shown_companion_ = 0;
  Node* figure_holder_ = nullptr;
  Node* actions_ = nullptr;
};

}  // namespace heartroom
