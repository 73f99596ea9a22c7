// What the real program says when it cannot start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "tests/support/folders.h"

namespace heartroom {
namespace {

struct Obstacle {
  const char* name;
  /// Shell commands, run in an empty folder. `$BUILD` is the build tree and `$GAME` the program.
  const char* commands;
  const char* message;
};

void PrintTo(const Obstacle& obstacle, std::ostream* out) { *out << obstacle.name; }

constexpr Obstacle kObstacles[] = {
    {"UnknownOption", "$GAME --colour", "--colour"},
    {"BadSize", "$GAME --size 0x0", "--size takes a width and a height"},
    {"MissingContent", "mkdir bin; cp $GAME bin; ln -s $BUILD/lib .; bin/heartroom",
     "the content is missing"},
    {"NoDisplay", "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; $GAME", "no display"},
    {"FileInPlaceOfFolder", "touch heartroom; $GAME", "cannot use the data folder"},
    {"ReadOnlyFolder", "mkdir -m 500 heartroom; $BOUND $GAME", "heartroom: Permission denied"},
    {"FolderMadeReadOnlySinceTheLastGame",
     "mkdir heartroom; touch heartroom/heartroom.log; chmod 500 heartroom; $BOUND $GAME",
     "heartroom: Permission denied"},
    {"FullFolder", "ulimit -f 0; $GAME", "cannot use the data folder"},
    {"NoRoomForTheDatabase", "ulimit -f 8; $GAME", "server.db"},
    {"DamagedDatabase", "mkdir heartroom; seq 999 >heartroom/server.db; $GAME", "server.db"},
    {"FolderInUse", "mkdir heartroom; flock heartroom/heartroom.log $GAME", "another game"},
};

/// Runs a program so that file permissions bind it, even if the tests are run by root.
std::string permissions_binder() {
  return geteuid() == 0 ? "setpriv --bounding-set=-dac_override --inh-caps=-dac_override" : "";
}

class Start : public testing::TestWithParam<Obstacle> {};

TEST_P(Start, FailsWithOneClearLine) {
  const TemporaryFolder folder;
  // The graphics driver's globals would look leaked once the program has unloaded it.
  setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
  const std::string script = "cd '" + folder.path() + "'; ln -s '" + build_folder() +
                             "' build; BUILD=$PWD/build; GAME=build/bin/heartroom; BOUND='" +
                             permissions_binder() + "'; trap 'chmod -R u+w .' EXIT; " +
                             "export XDG_DATA_HOME=$PWD SDL_VIDEODRIVER=offscreen; exec 2>&1; " +
                             GetParam().commands;
  std::FILE* shell = popen(script.c_str(), "r");
  std::string said(4096, '\0');
  said.resize(std::fread(said.data(), 1, said.size(), shell));
  EXPECT_EQ(pclose(shell), W_EXITCODE(1, 0));
  EXPECT_THAT(said, testing::MatchesRegex("heartroom: [^\n]+\n"));
  EXPECT_THAT(said, testing::HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(With, Start, testing::ValuesIn(kObstacles),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace heartroom
