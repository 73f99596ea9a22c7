/*
 * Splits an instant into local calendar fields, so the day and month keys change at local
 * midnight.
 */
#include "server/model/World.h"

#include <ctime>

namespace heartroom::server {

Moment::Moment(std::int64_t seconds_since_epoch) : seconds(seconds_since_epoch) {
  const std::time_t time = seconds;
  std::tm local{};
  localtime_r(&time, &local);
  // tm counts years from 1900 and months from 0.
  year = local.tm_year + 1900;
  month = local.tm_mon + 1;
  day = local.tm_mday;
  hour = local.tm_hour;
  minute = local.tm_min;
  second = local.tm_sec;
}

Json::Value Moment::clock_record() const {
  return object({{"hour", hour}, {"minu", minute}, {"seco", second}});
}

}  // namespace heartroom::server
