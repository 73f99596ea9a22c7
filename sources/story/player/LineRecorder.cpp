/*
 * Joins lines into page text and moves each page to the store's log at its tenth line.
 */
#include "story/player/LineRecorder.h"

#include <utility>

#include "core/LYDataManager.h"

namespace heartroom {
namespace {

constexpr int kLinesPerPage = 10;

}  // namespace

LineRecorder::LineRecorder() { store().setStoryLabelArr({}); }

void LineRecorder::recordLabel(const LYDialogItem& line) {
  if (!line.getName().empty()) page_ += line.getName() + "\n\t";
  if (!line.getSaid().empty()) page_ += line.getSaid() + "\n";
  // A line with neither name nor text still counts towards the ten.
  if (++lines_on_page_ < kLinesPerPage) return;
  store().getStoryLabelArr().push_back(std::exchange(page_, ""));
  lines_on_page_ = 0;
}

}  // namespace heartroom
