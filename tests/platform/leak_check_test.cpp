// The leak check that the sanitizer build runs as each test program ends.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_get_ownership(const volatile void* pointer);
#endif

namespace heartroom {
namespace {

#ifdef __SANITIZE_ADDRESS__

/// The size of the library's block, and so of the heap blocks that steer where it lands.
constexpr std::size_t kBlockSize = 40;
constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kPastAPage = 16;
constexpr int kTries = 100;
constexpr std::size_t kMostBlocksTaken = 1000;

std::uintptr_t address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

/// Gives one thread a block of the loaded library's thread-local storage that begins 16 bytes past
/// a page, and keeps that thread until the program ends. Each try takes heap blocks of the block's
/// size until the next would begin there, and then asks for the block.
bool keep_a_block_past_a_page() {
  void* library = dlopen(THREAD_BLOCK_LIBRARY, RTLD_NOW);
  if (!library) return false;
  const auto block_of = reinterpret_cast<char* (*)()>(dlsym(library, "thread_block"));
  for (int tries = 0; tries < kTries; ++tries) {
    std::promise<bool> placed;
    std::future<bool> outcome = placed.get_future();
    std::thread thread([&] {
      std::vector<void*> taken;
      taken.reserve(kMostBlocksTaken);
      taken.push_back(std::malloc(kBlockSize));
      // Blocks of one size come in steps; the block asked for next should take the next step.
      while (taken.size() < kMostBlocksTaken) {
        taken.push_back(std::malloc(kBlockSize));
        const std::uintptr_t step = address(taken.back()) - address(taken[taken.size() - 2]);
        if ((address(taken.back()) + step) % kPage == kPastAPage) break;
      }
      const char* block = block_of();
      const bool past_a_page =
          address(block) % kPage == kPastAPage && __sanitizer_get_ownership(block) != 0;
      placed.set_value(past_a_page);
      while (past_a_page) pause();
      for (void* pointer : taken) std::free(pointer);
    });
    if (outcome.get()) {
      thread.detach();
      return true;
    }
    thread.join();
  }
  return false;
}

/// Loses a heap block whose only address was on a thread that has ended.
void lose_a_block() {
  std::thread([] { *new char[kBlockSize] = 1; }).join();
}

bool failed(int status) { return WIFEXITED(status) && WEXITSTATUS(status) != 0; }

#endif

TEST(LeakCheck, BearsALoadedLibrarysThreadBlocksAndStillFindsLeaks) {
#ifndef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "Only the sanitizer build checks for leaks";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Exits with 2 if the block could not be placed.
  EXPECT_EXIT(std::exit(keep_a_block_past_a_page() ? 0 : 2), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        lose_a_block();
        std::exit(0);
      },
      failed, "detected memory leaks");
#endif
}

}  // namespace
}  // namespace heartroom
