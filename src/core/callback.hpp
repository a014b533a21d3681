// The game's function object.
#pragma once

#include <concepts>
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
      Callback(F function)
      : function_(static_cast<Function*>(new Holder<F>(std::move(function)))) {}

  void operator()(Args... args) const {
    if (const auto running = function_) {
      running->call(std::forward<Args>(args)...);
    }
  }

  /// Empties the callback, then calls what it held.
  void callOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

  explicit operator bool() const { return function_ != nullptr; }

private:
  // Thousands of lambdas pass through here, and this compiles much faster than std::function.
  struct Function {
    virtual ~Function() = default;
    virtual void call(Args... args) = 0;
  };

  template <class F>
  struct Holder final : Function {
    explicit Holder(F&& held) : function(std::move(held)) {}

    void call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        function(std::forward<Args>(args)...);
      } else {
        function();
      }
    }

    F function;
  };

  std::shared_ptr<Function> function_;
};

}  // namespace zq
