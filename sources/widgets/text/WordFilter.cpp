#include "widgets/text/WordFilter.h"

#include <algorithm>

#include "platform/storage/files.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  TKAppUtils::split(text, "\n", lines);
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

}  // namespace

WordFilter::WordFilter(const std::string& word_file)
    : words_(lines_of(read_file(word_file).value_or(""))) {
  log_line("%d", static_cast<int>(words_.size()));
}

bool WordFilter::compareWithForbid(std::string_view text) const {
  const bool found = std::ranges::any_of(words_, [text](const std::string& word) {
    return !word.empty() && text.find(word) != std::string_view::npos;
  });
  if (found) log_line(" Found it.！");
  return found;
}

int WordFilter::IsForbid(std::string_view text) const {
  const bool found = compareWithForbid(text);
  log_line("res");
  if (found) log_line(" Found it.！-----");
  return found ? 0 : 1;
}

const LYMachining& LYMachining::getInstance() { return shared<LYMachining>(); }

const LYInputShield& LYInputShield::getInstance() { return shared<LYInputShield>(); }

}  // namespace heartroom
