/*
 * Turns typed digits into a date and a date into a star sign. parse rejects what it cannot accept
 * and corrects nothing.
 */
#include "entry/profile/Birthday.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/base/text.h"

namespace heartroom {
namespace {

constexpr std::size_t kDigits = 8;
constexpr int kSigns = 12;

// Days of the year are written as month * 100 + day.
constexpr int kFirstDay = 101;
constexpr int kLastDay = 1231;
constexpr std::array<int, kSigns> kLastDayOfSign = {119, 218, 320, 419,  520,  621,
                                                    722, 822, 922, 1023, 1122, 1221};

}  // namespace

std::optional<Birthday> Birthday::parse(std::string_view digits, int this_year) {
  if (digits.size() != kDigits || digits.find_first_not_of("0123456789") != digits.npos) return {};
  const Birthday date{stage::to_int(digits.substr(0, 4)), stage::to_int(digits.substr(4, 2)),
                      stage::to_int(digits.substr(6))};
  // This catches days that the calendar lacks: "20230229" is rejected.
  const bool exists = (std::chrono::year(date.year) / date.month / date.day).ok();
  if (!exists || date.year < kEarliestYear || date.year > this_year) return {};
  return date;
}

int Birthday::star_sign() const {
  // A Birthday can be filled in without parse, so the month may be any int; long long keeps the
  // product from overflowing.
  const long long day_of_year = month * 100LL + day;
  if (day_of_year < kFirstDay || day_of_year > kLastDay) return 0;
  // Finds the first sign whose last day is not before the date. 5 March is 305, which lands on 320
  // at index 2, sign 3. 25 December is 1225, past the end at index 12, which the remainder wraps
  // round to sign 1.
  const auto index = std::ranges::lower_bound(kLastDayOfSign, day_of_year) - kLastDayOfSign.begin();
  return static_cast<int>(index) % kSigns + 1;
}

}  // namespace heartroom
