/*
 * Lists the packaged files and checks that labels fit their holder. The fit check walks down the
 * tree with the holder's bounds unchanged, so a deeply nested label is still measured against the
 * outermost node.
 */
#include "tests/content/ContentCheck.h"

#include <algorithm>
#include <filesystem>

namespace heartroom {
namespace {

void expect_texts_within(const Node& node, const Rect& room) {
  if (const auto* label = dynamic_cast<const Label*>(&node)) {
    const Rect place = label->window_bounds();
    EXPECT_FALSE(label->overflows()) << "Cut off: " << label->text();
    EXPECT_TRUE(place.x >= room.x && place.right() <= room.right())
        << "Too wide: " << label->text();
  }
  for (const Ref<Node>& child : node.children()) expect_texts_within(*child, room);
}

}  // namespace

std::vector<std::string> packaged_files(const std::string& prefix) {
  const std::string root = res_folder();
  std::vector<std::string> paths;
  for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
    const std::string path = file.path().lexically_relative(root);
    // The prefix is compared with the path below the resource folder, as in "story/80".
    if (file.is_regular_file() && path.starts_with(prefix)) paths.push_back(path);
  }
  // A directory iterator promises no order.
  std::ranges::sort(paths);
  return paths;
}

void expect_texts_fit(const Ref<Node>& holder) {
  expect_texts_within(*holder, holder->window_bounds());
}

}  // namespace heartroom
