// The game's function object.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace zq {

/// A function that may be missing: calling an empty one does nothing. It is cheap to copy and may
/// be replaced or destroyed while it runs. A function without parameters fits any callback.
template <class... Args>
class Callback {
public:
  Callback() = default;

  template <class F>
  requires(!std::same_as<F, Callback> && (std::invocable<F&, Args...> || std::invocable<F&>))
      Callback(F function) {
    if constexpr (std::invocable<F&, Args...>) {
      function_ = std::make_shared<Function>(std::move(function));
    } else {
      function_ = std::make_shared<Function>(
          [function = std::move(function)](Args...) mutable { function(); });
    }
  }

  void operator()(Args... args) const {
    if (const auto running = function_) {
      (*running)(std::forward<Args>(args)...);
    }
  }

  /// Empties the callback, then calls what it held.
  void callOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

  explicit operator bool() const { return function_ != nullptr; }

private:
  using Function = std::function<void(Args...)>;
  std::shared_ptr<Function> function_;
};

}  // namespace zq
