#pragma once

#include <string>

#include "story/script/LYDialogItem.h"

namespace heartroom {

/// Loads one story file. A file that is missing or damaged leaves its list empty.
class LYDialogs : public Object {
 public:
  static Ref<LYDialogs> create() { return make<LYDialogs>(); }

  /// The lines of a chapter.
  void config_with_file(const std::string& path);
  /// The chapter table.
  void story_config_with_file(const std::string& path);
  void clues_config_with_file(const std::string& path);
  /// Picks at random one of the two poses that a figure file gives the companion.
  void story_figure_config_with_file(const std::string& path, int companion);

  const Records<LYDialogItem>& getDialogs() const { return lines_; }
  const Records<LYDialogItem>& getCluesDialogs() const { return clues_; }
  const Records<LYDialogItem>& getStoryDialogs() const { return chapter_rows_; }
  int getZiShi() const { return pose_; }

 private:
  Records<LYDialogItem> lines_;
  Records<LYDialogItem> clues_;
  Records<LYDialogItem> chapter_rows_;
  int pose_ = 0;
};

}  // namespace heartroom
