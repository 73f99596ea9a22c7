#pragma once

#include "core/model/LYAchievement.h"
#include "utils/prelude.h"

namespace heartroom {

/// One row of the achievements: the goal, the progress and the button that takes the reward.
class LYAchievementCell : public Node {
 public:
  static Size get_cell_size();

  explicit LYAchievementCell(const LYAchievementItem& item);

 private:
  void config_with_item(const LYAchievementItem& item);
  void add_status_button(const LYAchievementItem& item);
  void on_menuitem_status(MenuItem& button);
  void after_action(Node& button);

  int achievement_id_;
};

/// A swelling, fading copy of a picture, to lie over the original.
Ref<Sprite> pulsing_copy(const std::string& picture);

}  // namespace heartroom
