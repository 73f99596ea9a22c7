#pragma once

#include <functional>

namespace stage {

/// Runs `clean_up` when the `Runtime` ends, after everything that was registered later.
void at_shutdown(std::function<void()> clean_up);
/// Runs and forgets the clean-ups.
void shut_down_shared();

/// The one `T` of the running application: made on first use, destroyed with the `Runtime`.
template <class T>
T& shared() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    at_shutdown([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace stage
