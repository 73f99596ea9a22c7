#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace stage {

/// A callback that may take all of `Arguments` or none of them. Calling an empty one does nothing.
template <class... Arguments>
class Handler {
 public:
  Handler() = default;
  Handler(std::nullptr_t) {}

  template <class F>
  requires(!std::same_as<F, Handler> && (std::invocable<F&, Arguments...> || std::invocable<F&>))
      Handler(F function) {
    if constexpr (std::invocable<F&, Arguments...>) {
      function_ = std::move(function);
    } else {
      function_ = [function = std::move(function)](Arguments...) mutable { function(); };
    }
  }

  explicit operator bool() const { return static_cast<bool>(function_); }

  void operator()(Arguments... arguments) const {
    // Calls a copy, since the callback may replace or destroy this handler.
    if (auto function = function_) function(std::forward<Arguments>(arguments)...);
  }

 private:
  std::function<void(Arguments...)> function_;
};

using Callback = Handler<>;

}  // namespace stage
