// Reads the game's sources, and looks in the pack for every file and frame that they name.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>

#include "platform/storage/files.h"
#include "platform/storage/property_list.h"
#include "tests/content/ContentCheck.h"

namespace heartroom {
namespace {

using Names = std::set<std::string>;

// The matches point into `text` and do not copy it, so the string must outlive them. Callers pass
// a string that they hold themselves; a temporary would leave the results dangling.
std::vector<std::smatch> matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

/// Packaged paths, and the names of the frames on every sheet.
Names names_in_pack() {
  Names names;
  for (const std::string& path : packaged_files()) {
    names.insert(path);
    // Property lists under pic/ are read as sheets. Their frame names join the paths in one set,
    // because the code names both in the same way.
    if (!path.starts_with("pic/") || !path.ends_with(".plist")) continue;
    const Value sheet = read_property_list(path);
    names.insert(sheet["frames"].keys().begin(), sheet["frames"].keys().end());
  }
  return names;
}

/// A number as it stands in the code: written out, or as a constant of the same file.
std::optional<int> number_in(const std::string& code, const std::string& word) {
  // With `constexpr int kFrames = 2;` in the code, the word kFrames gives 2. A constant that is
  // defined elsewhere, or by an expression, gives nothing.
  if (std::isdigit(word.front())) return to_int(word);
  std::smatch definition;
  if (!std::regex_search(code, definition, std::regex("\\b" + word + " = (\\d+);"))) return {};
  return to_int(definition.str(1));
}

void add_animation_frames(const std::string& code, Names& names) {
  // Captures the name pattern, the last frame and, if a third argument follows, the first frame. A
  // call that closes after the second argument starts at 1. So "pic/task/rw_status_ongoing_%d.png"
  // with 5 and 1 yields the frames 1 to 5.
  static const std::regex kCall(
      R"re((?:animationWith\w+|make_glint)\(\s*"([^"%]*%0?\d?d[^"%]*)",\s*(\w+)(?:,\s*(\w+),|\)))re");
  for (const std::smatch& call : matches(code, kCall)) {
    const auto last = number_in(code, call[2]);
    const auto first = call[3].matched ? number_in(code, call[3]) : 1;
    // Frames whose numbers can't be read are not listed one by one; the pattern itself is still
    // looked up through names_in_code.
    if (!first || !last) continue;
    for (int frame = *first; frame <= *last; ++frame) {
      names.insert(format(call.str(1).c_str(), frame));
    }
  }
}

/// Whole names, and patterns with their placeholders still in them.
Names names_in_code(const std::string& code) {
  // Data names under config/ and story/ have no extension, so the last choice admits no dot. That
  // keeps an include such as "story/script/story_files.h" out.
  static const std::regex kFile(R"re("([a-zA-Z%][\w%/.-]*\.(?:png|jpg|ogg)|)re"
                                R"re((?:pic|config|story_pet)/[\w%/-]+\.plist|)re"
                                R"re((?:config|story)/[\w%/]+)")re");
  // A quoted pic/ path without a dot or placeholder is taken as a button's stem, which stands for
  // two pictures.
  static const std::regex kButtonStem(R"re("(pic/[\w/-]*[a-zA-Z0-9])")re");

  Names names;
  for (const std::smatch& file : matches(code, kFile)) names.insert(file[1]);
  for (const std::smatch& stem : matches(code, kButtonStem)) {
    names.insert({stem.str(1) + "_normal.png", stem.str(1) + "_selected.png"});
  }
  add_animation_frames(code, names);
  return names;
}

/// A pattern counts as present when anything fits it; the other checks fill in the tables' ids.
bool is_present(const std::string& name, const Names& pack) {
  static const std::regex kPlaceholder(R"(%\d*[ds])");
  const std::size_t placeholder = name.find('%');
  if (placeholder == std::string::npos) return pack.contains(name);

  const std::string start = name.substr(0, placeholder);
  const std::regex pattern(std::regex_replace(name, kPlaceholder, "[^/]+"));
  return std::ranges::any_of(pack, [&](const std::string& packed) {
    return packed.starts_with(start) && std::regex_match(packed, pattern);
  });
}

TEST(NamedFiles, TheScanSeesEveryWayOfNamingOne) {
  EXPECT_THAT(
      names_in_code(R"(#include "story/script/story_files.h"
                               constexpr int kFrames = 2;
                               Sprite::create("pic/a/b.jpg"); picture_button("pic/a/ok");
                               packaged_json("config/pet");
                               animationWithFrame("hop_%02d.png", kFrames, 1, 0.1f);)"),
      testing::UnorderedElementsAre("pic/a/b.jpg", "pic/a/ok_normal.png", "pic/a/ok_selected.png",
                                    "config/pet", "hop_%02d.png", "hop_01.png", "hop_02.png"));
}

TEST_F(ContentCheck, ThePackHoldsWhatTheCodeNames) {
  const Names pack = names_in_pack();
  int checked = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(GAME_SOURCES)) {
    if (!file.is_regular_file()) continue;
    for (const std::string& name : names_in_code(read_file(file.path()).value())) {
      EXPECT_TRUE(is_present(name, pack)) << file.path().filename() << " names " << name;
      ++checked;
    }
  }
  // Patterns that matched nothing would let the loop above pass without a single check.
  EXPECT_GT(checked, 500) << "the scan has stopped finding names";
}

}  // namespace
}  // namespace heartroom
