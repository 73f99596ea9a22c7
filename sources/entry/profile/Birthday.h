#pragma once

#include <optional>
#include <string_view>

namespace heartroom {

/// A date of birth; all zero while it is unknown.
struct Birthday {
  /// The earliest year that a saved profile can carry and the form can show again.
  static constexpr int kEarliestYear = 1001;

  /// Reads eight digits such as "19910101". Empty unless they name a day of the calendar from
  /// `kEarliestYear` to `this_year`.
  static std::optional<Birthday> parse(std::string_view digits, int this_year);

  /// By the traditional count, in which a newborn is 1.
  int age_in(int this_year) const { return this_year - year + 1; }
  /// From 1 (22 December to 19 January) to 12; 0 while the date is unknown.
  int star_sign() const;

  int year = 0;
  int month = 0;
  int day = 0;
};

}  // namespace heartroom
