// The database file under a stream of commits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "server/store/Database.h"
#include "tests/support/folders.h"

namespace heartroom::server {
namespace {

using namespace std::chrono_literals;

constexpr std::uintmax_t kPageBytes = 4096;

TEST(Store, TheLogIsCopiedIntoTheFileBesideTheCommits) {
  const TemporaryFolder folder;
  const std::string path = folder / "store.db";
  Database db(path);
  db.run_script("CREATE TABLE notes (text TEXT)");
  db.checkpoint_beside();
  const auto pages_in_file = [&] { return std::filesystem::file_size(path) / kPageBytes; };
  const std::uintmax_t before = pages_in_file();

  // A page of the log or more each: past the point where the log is copied back.
  for (int note = 0; note < 2000; ++note) {
    db.run("INSERT INTO notes VALUES (?)", std::string(4000, 'x'));
  }
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (pages_in_file() < before + 1000 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_GE(pages_in_file(), before + 1000);
  EXPECT_EQ(db.number("SELECT count(*) FROM notes"), 2000);
}

TEST(Store, TheLogStartsOverWithinItsCeilingHoweverFastCommitsCome) {
  const TemporaryFolder folder;
  const std::string path = folder / "store.db";
  Database db(path);
  db.run_script("CREATE TABLE notes (text TEXT)");
  constexpr LogBounds kBounds{.copy_from = 16, .ceiling = 64};
  db.checkpoint_beside(kBounds);

  // Back to back, from one thread: the copy beside them never finds the log at rest.
  constexpr int kNotes = 1500;
  std::uintmax_t longest_log = 0;
  for (int note = 0; note < kNotes; ++note) {
    db.run("INSERT INTO notes VALUES (?)", std::string(3000, 'x'));
    longest_log = std::max(longest_log, std::filesystem::file_size(path + "-wal"));
  }
  // Beyond the ceiling, no more than the last commit: a page for the note, a few for the tree above
  // it, and room to spare.
  EXPECT_LE(longest_log / kPageBytes, kBounds.ceiling + 16);
  EXPECT_EQ(db.number("SELECT count(*) FROM notes"), kNotes);
}

std::string mode_of(const std::string& path) {
  std::ostringstream octal;
  octal << std::oct << static_cast<int>(std::filesystem::status(path).permissions());
  return octal.str();
}

TEST(Store, OnlyItsOwnerMayReadTheFileOrItsLogs) {
  namespace fs = std::filesystem;
  // A folder that anybody may read, under a umask that takes nothing away.
  const mode_t umask_before = ::umask(0);
  for (const bool left_by_earlier_release : {false, true}) {
    const TemporaryFolder folder;
    fs::permissions(folder.path(), fs::perms(0755));
    const std::string path = folder / "store.db";
    if (left_by_earlier_release) {
      for (const char* suffix : {"", "-wal", "-shm"}) {
        ::close(::open((path + suffix).c_str(), O_CREAT | O_WRONLY, 0644));
      }
    }
    Database db(path);
    db.run_script("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('hash')");
    for (const char* suffix : {"", "-wal", "-shm"}) {
      EXPECT_EQ(mode_of(path + suffix), "600")
          << suffix << (left_by_earlier_release ? " left by an earlier release" : " made new");
    }
  }
  ::umask(umask_before);
}

}  // namespace
}  // namespace heartroom::server
