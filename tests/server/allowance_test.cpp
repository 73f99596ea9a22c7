#include "server/model/Allowance.h"

#include <gtest/gtest.h>

#include <string>

namespace heartroom::server {
namespace {

constexpr std::int64_t kStart = 1'900'000'000;

TEST(Allowance, GivesTurnsInARowThenOneEachPeriodAndKeepsKeysApart) {
  Allowance allowance({.at_once = 3, .seconds_each = 10});
  for (int turn = 0; turn < 3; ++turn) EXPECT_TRUE(allowance.take("a", kStart)) << turn;
  EXPECT_FALSE(allowance.take("a", kStart));
  EXPECT_EQ(allowance.wait("a", kStart), 10);
  EXPECT_TRUE(allowance.take("b", kStart)) << "another key has turns of its own";

  struct Case {
    std::int64_t after;
    bool taken;
  };
  // One turn comes back every ten seconds, and a refusal uses nothing.
  for (const Case& at : {Case{9, false}, Case{10, true}, Case{10, false}, Case{19, false},
                         Case{20, true}, Case{20, false}}) {
    EXPECT_EQ(allowance.take("a", kStart + at.after), at.taken) << "after " << at.after << " s";
  }
  // A long rest gives back every turn, and no more than those.
  const std::int64_t later = kStart + 1000;
  EXPECT_EQ(allowance.wait("a", later), 0);
  for (int turn = 0; turn < 3; ++turn) EXPECT_TRUE(allowance.take("a", later)) << turn;
  EXPECT_FALSE(allowance.take("a", later));
}

TEST(Allowance, ChargesShutAKeyOutNoLongerThanItsWholeAllowanceTakesToComeBack) {
  Allowance allowance({.at_once = 5, .seconds_each = 60});
  for (int charge = 0; charge < 1000; ++charge) allowance.charge("account", kStart);
  EXPECT_EQ(allowance.wait("account", kStart), 60);
  EXPECT_FALSE(allowance.take("account", kStart + 59));
  EXPECT_TRUE(allowance.take("account", kStart + 60));
}

TEST(Allowance, ForgetsKeysThatHaveTheirTurnsBackButNotThoseStillWaiting) {
  Allowance allowance({.at_once = 1, .seconds_each = 100});
  // Ten new keys a second for 500 s, enough to sweep several times; one key more midway.
  for (int key = 0; key < 5000; ++key) {
    const std::int64_t now = kStart + key / 10;
    if (key == 4500) {
      EXPECT_TRUE(allowance.take("kept", now));
    }
    EXPECT_TRUE(allowance.take("flood" + std::to_string(key), now));
  }
  EXPECT_FALSE(allowance.take("kept", kStart + 549));
  EXPECT_FALSE(allowance.take("flood4999", kStart + 549));
  EXPECT_TRUE(allowance.take("kept", kStart + 550));
}

}  // namespace
}  // namespace heartroom::server
