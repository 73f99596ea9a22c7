/*
 * Reads packaged story files into the lists that the getters hand out. Three loaders share
 * read_list and differ in the filler they pass and the list they replace. The pose loader stands
 * apart: it keeps a single random number and no records.
 */
#include "story/script/LYDialogs.h"

#include "utils/TKResourceLoader.h"

namespace heartroom {
namespace {

constexpr int kPosesPerCompanion = 2;

Records<LYDialogItem> read_list(const std::string& path, const char* count_label,
                                void (LYDialogItem::*fill)(const JsonNode&)) {
  // Anything but a JSON array gives an empty list, which also replaces what an earlier load had
  // stored.
  const JsonNode file = packaged_json(path);
  if (!file.is_array()) return {};
  log_line("%s %d", count_label, static_cast<int>(file.elements().size()));
  return LYDialogItem::read_all(file, fill);
}

}  // namespace

void LYDialogs::config_with_file(const std::string& path) {
  lines_ = read_list(path, "count ========", &LYDialogItem::config_static_with_json);
}

void LYDialogs::story_config_with_file(const std::string& path) {
  chapter_rows_ = read_list(path, "count =========", &LYDialogItem::story_config_static_with_json);
}

void LYDialogs::clues_config_with_file(const std::string& path) {
  clues_ = read_list(path, "count =========", &LYDialogItem::clues_config_static_with_json);
}

void LYDialogs::story_figure_config_with_file(const std::string& path, int companion) {
  const JsonNode poses = packaged_json(path)[std::to_string(companion)]["zishi"];
  // The remainder is 0 or 1, so a companion's "zishi" array needs two entries, and further ones
  // are not picked.
  pose_ = poses.at(random_bits() % kPosesPerCompanion).as_int();
}

}  // namespace heartroom
