#pragma once

#include <functional>
#include <string_view>

namespace stage {

/// Writes one line to the log. The pattern must be the program's own.
[[gnu::format(printf, 1, 2)]] void log_line(const char* pattern, ...);

/// Logs something that the player should know about, and also prints it to standard error.
[[gnu::format(printf, 1, 2)]] void report_problem(const char* pattern, ...);

/// Sends log lines to `sink`. Without one they are dropped.
void set_log_sink(std::function<void(std::string_view line)> sink);

}  // namespace stage
