// The owner of everything that calls back later.
#pragma once

#include <memory>
#include <vector>

#include "core/callback.hpp"
#include "core/lifetime.hpp"
#include "core/scheduler.hpp"

namespace zq {

/// Timers, transitions, subscriptions and requests each belong to a scope and never call back once
/// it has been cancelled or destroyed. A cancelled scope can be used again.
class Scope {
public:
  explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();

  /// A scope that is also cancelled with this one: `Scope shown_ = scope().child();`
  Scope child() { return Scope(scheduler_, this); }

  Timer after(Duration delay, Callback<> callback);
  Timer every(Duration interval, Callback<> callback, int times = Scheduler::FOREVER);
  /// Calls back on every frame with the time since the last one. It keeps the loop awake.
  Timer eachFrame(Callback<Duration> callback);

  /// Runs `cleanup` at the next cancel, newest first: for giving back what the scope holds.
  void onCancel(Callback<> cleanup);

  /// Wraps a function so that it does nothing once the scope has been cancelled.
  template <class F>
  auto guard(F function) {
    return [ lifetime = lifetime(), function = std::move(function) ]<class... Args>
    requires std::invocable<F&, Args...>(Args && ... args)
    mutable {
      if (lifetime.isAlive()) {
        function(std::forward<Args>(args)...);
      }
    };
  }

  void cancel();
  /// Cancels for good: whatever is started afterwards is cancelled at once.
  void close();
  bool isClosed() const { return isClosed_; }

  Lifetime lifetime();
  Scheduler& scheduler() const { return scheduler_; }

private:
  Scope(Scheduler& scheduler, Scope* parent);

  Scheduler& scheduler_;
  Scope* parent_ = nullptr;
  std::vector<Scope*> children_;
  std::vector<Callback<>> cleanups_;
  std::shared_ptr<void> token_;
  bool isClosed_ = false;
};

}  // namespace zq
