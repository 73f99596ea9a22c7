// The database file under a stream of commits.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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

}  // namespace
}  // namespace heartroom::server
