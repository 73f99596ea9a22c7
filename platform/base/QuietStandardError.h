#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace stage {

/// While it lives, drops what system libraries print as they probe for devices that are not there.
class QuietStandardError {
 public:
  QuietStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
  ~QuietStandardError() {
    dup2(real_, STDERR_FILENO);
    close(real_);
  }

 private:
  int real_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace stage
