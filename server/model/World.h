#pragma once

#include <cstdint>
#include <random>

#include "server/store/Database.h"
#include "server/store/Tables.h"

namespace heartroom::server {

/// An instant with its local date and time of day.
struct Moment {
  explicit Moment(std::int64_t seconds_since_epoch);

  /// Such as 202401.
  int month_key() const { return year * 100 + month; }
  /// Such as 20240131.
  int day_key() const { return month_key() * 100 + day; }
  Json::Value clock_record() const;

  std::int64_t seconds;
  int year, month, day, hour, minute, second;
};

/// What the rules work on, for the length of one transaction.
struct World {
  Database& db;
  const Tables& tables;
  std::mt19937& random;
  Moment now;
};

}  // namespace heartroom::server
