#include "platform/base/shared.h"

#include <vector>

namespace stage {
namespace {

std::vector<std::function<void()>> clean_ups;

}  // namespace

void at_shutdown(std::function<void()> clean_up) { clean_ups.push_back(std::move(clean_up)); }

void shut_down_shared() {
  // A destructor may use, and so make again, a service that is already gone.
  while (!clean_ups.empty()) {
    const auto clean_up = std::move(clean_ups.back());
    clean_ups.pop_back();
    clean_up();
  }
}

}  // namespace stage
