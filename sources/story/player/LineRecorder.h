#pragma once

#include <string>

#include "story/script/LYDialogItem.h"

namespace heartroom {

/// Collects the lines of one play into pages of ten. Full pages go to the data store's story log.
class LineRecorder {
 public:
  /// Empties the story log.
  LineRecorder();

  void recordLabel(const LYDialogItem& line);
  const std::string& unfinished_page() const { return page_; }

 private:
  std::string page_;
  int lines_on_page_ = 0;
};

}  // namespace heartroom
