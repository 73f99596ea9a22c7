/*
 * Checks the rules of the entry screens by calling them directly, without a running game. Each
 * test walks a table of inputs and expected answers. Many rows lie just inside or just outside a
 * limit, so a shifted limit fails there.
 */
#include <gtest/gtest.h>

#include "entry/energy/EnergyCountdown.h"
#include "entry/login/credentials.h"
#include "entry/name_check.h"
#include "entry/profile/Birthday.h"

namespace heartroom {
namespace {

// Rows with several faults fix the order of the checks: account "abc12" with password "x" and no
// repeat gets the complaint about the short account. Accounts may have 6 to 18 characters,
// passwords up to 16. Length is judged before the two passwords are compared, so the repeat "Sec"
// is called too short and "secret" is called different.
TEST(Credentials, RegistrationNamesTheFirstFault) {
  const struct {
    Credentials typed;
    std::string repeat;
    std::string message;
  } cases[] = {
      {{"abc123", "Secret"}, "Secret", ""},
      {{std::string(18, 'a'), std::string(16, '1')}, std::string(16, '1'), ""},
      {{"", ""}, "", "帳號不能為空"},
      {{"abc12", "x"}, "", "帳號不能少於6位"},
      {{std::string(19, 'a'), "Secret"}, "Secret", "帳號位數過長"},
      {{"abc_123", "Secret"}, "Secret", "帳號密碼不能使用特殊字元"},
      {{"abc123", ""}, "Secret", "密碼不能為空"},
      {{"abc123", std::string(17, '1')}, "x", "密碼位元數過長"},
      {{"abc123", "密碼12"}, "密碼12", "帳號密碼不能使用特殊字元"},
      {{"abc123", "Secret"}, "Sec", "密碼不能少於6位元"},
      {{"abc123", "Secret"}, "secret", "兩次輸入的密碼不一致"},
  };
  for (const auto& [typed, repeat, message] : cases) {
    EXPECT_EQ(check_registration(typed, repeat).message(), message) << typed.account << repeat;
  }
}

// The limit depends on the mix. "可愛小花貓" and "abc小花貓咪" both take 15 bytes in UTF-8, yet the first,
// all Chinese, passes and the second, mixed, is too long. Without Chinese characters 12 pass and
// 13 do not, punctuation and spaces included.
TEST(Nickname, LimitsDependOnTheKindsOfCharacter) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "昵稱不能空白"},        {"ab小花貓", ""},
      {"abc小花貓咪", "昵稱过长"}, {"可愛小花貓", ""},
      {"a-b c&d!efgh", ""},        {"abcdefghijklm", "昵稱爲不超過16位的字母或數字 , 請重新輸入"},
  };
  for (const auto& [name, complaint] : cases) {
    EXPECT_EQ(complaint_about(name, kNicknameLimits), complaint) << name;
  }
}

// Illegal characters outweigh blankness: a filler followed by a zero-width space is illegal, not
// blank. Marks and variation selectors count as blank on their own but are accepted on a visible
// character, and so are spaces around a visible name.
TEST(Nickname, BlankOrDisguisedNamesAreRefusedForPlayerAndCompanion) {
  const std::pair<std::string, std::string> cases[] = {{" ", kBlankName},
                                                       {"\u3000\u3000", kBlankName},
                                                       {"\t\u00A0", kBlankName},
                                                       {"\u3164", kBlankName},
                                                       {"\uFFA0\u115F\u1160", kBlankName},
                                                       {"\u2800\u2800", kBlankName},
                                                       {"\u034F\uFE0F\U000E0100", kBlankName},
                                                       {"\u180B\u17B4\u17B5", kBlankName},
                                                       {"\u0301\u20DD\u0903", kBlankName},
                                                       {" \u3164\u0301 ", kBlankName},
                                                       {"\u202E", kIllegalName},
                                                       {"小\u200B墨", kIllegalName},
                                                       {"ab\u0085", kIllegalName},
                                                       {"小墨\uFEFF", kIllegalName},
                                                       {"\U000E0041小墨", kIllegalName},
                                                       {"\u3164\u200B", kIllegalName},
                                                       {"小墨", ""},
                                                       {" 小墨 ", ""},
                                                       {"Re\u0301mi", ""},
                                                       {"墨\u2764\uFE0F", ""}};
  for (const NameLimits& limits : {kNicknameLimits, kCompanionNameLimits}) {
    for (const auto& [name, complaint] : cases) {
      EXPECT_EQ(complaint_about(name, limits), complaint) << name << " " << limits.most_bytes;
    }
  }
}

// One call takes a second off. 4:00 becomes 3:59 by borrowing a minute, while 0:00 has none to
// borrow and becomes 0:59. A call at 0:01 starts over at 6:00 and returns true.
TEST(EnergyCountdown, BorrowsAMinuteAndStartsOverAtZero) {
  const struct {
    EnergyCountdown before;
    std::string after;
    bool point;
  } cases[] = {{{5, 10}, "5:09", false}, {{5, 1}, "5:00", false}, {{4, 0}, "3:59", false},
               {{1, 0}, "0:59", false},  {{0, 0}, "0:59", false}, {{0, 1}, "6:00", true}};
  // Copied by value because count_down changes the countdown and the table is const.
  for (auto [countdown, after, point] : cases) {
    EXPECT_EQ(countdown.count_down(), point) << after;
    EXPECT_EQ(countdown.text(), after);
  }
}

// The second argument is the last year accepted: 20201231 passes with 2020 and 20210101 does not.
// The earliest year is 1001. February 29 passes in 2000 but not in 1900, which is no leap year.
TEST(Birthday, OnlyDaysOfTheCalendarAreAccepted) {
  for (const char* real : {"19920229", "20000229", "19910430", "20201231", "10010101"}) {
    EXPECT_TRUE(Birthday::parse(real, 2020)) << real;
  }
  for (const char* unreal : {"19910229", "19000229", "19920230", "19910431", "19910100", "19910001",
                             "19911301", "20210101", "1991", "1991011x", "00001231", "10001231"}) {
    EXPECT_FALSE(Birthday::parse(unreal, 2020)) << unreal;
  }
}

// Sign 1 spans the turn of the year, from December 22 to January 19. An empty date and month 13
// give 0.
TEST(Birthday, StarSignsChangeOnTheRightDays) {
  const std::pair<Birthday, int> cases[] = {{{}, 0},
                                            {{1990, 1, 1}, 1},
                                            {{1990, 1, 19}, 1},
                                            {{1990, 1, 20}, 2},
                                            {{1990, 6, 21}, 6},
                                            {{1990, 6, 22}, 7},
                                            {{1990, 12, 21}, 12},
                                            {{1990, 12, 22}, 1},
                                            {{1990, 13, 1}, 0}};
  for (const auto& [date, sign] : cases) {
    EXPECT_EQ(date.star_sign(), sign) << date.month << "/" << date.day;
  }
}

}  // namespace
}  // namespace heartroom
