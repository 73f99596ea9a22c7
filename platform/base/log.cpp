/*
 * Formats messages and passes them to one replaceable sink; problems also reach standard error,
 * even when no sink is set.
 */
#include "platform/base/log.h"

#include <cstdio>

#include "platform/base/vformat.h"

namespace stage {
namespace {

std::function<void(std::string_view)> log_sink;

}  // namespace

void log_line(const char* pattern, ...) {
  if (!log_sink) return;
  std::va_list arguments;
  va_start(arguments, pattern);
  log_sink(vformat(pattern, arguments));
  va_end(arguments);
}

void report_problem(const char* pattern, ...) {
  std::va_list arguments;
  va_start(arguments, pattern);
  const std::string line = vformat(pattern, arguments);
  va_end(arguments);
  // The finished text goes in as an argument, so a percent sign in it is not read as a conversion.
  log_line("%s", line.c_str());
  std::fprintf(stderr, "%s\n", line.c_str());
}

void set_log_sink(std::function<void(std::string_view)> sink) { log_sink = std::move(sink); }

}  // namespace stage
