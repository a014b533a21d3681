// Typed events.
#pragma once

#include <vector>

#include "core/callback.hpp"
#include "core/scope.hpp"

namespace zq {

/// Calls its listeners at once, in the order of connection. A listener stays until its scope is
/// cancelled. One added during a dispatch first hears the next; one removed is not called again;
/// the signal itself may be emitted again or destroyed by a listener. What a listener throws goes
/// to the loop's report, and neither the other listeners nor the sender hear of it.
template <class... Args>
class Signal {
public:
  void connect(Scope& scope, Callback<Args...> callback) {
    std::erase_if(listeners_, [](const Listener& old) { return !old.lifetime.isAlive(); });
    listeners_.push_back({scope.lifetime(), &scope.scheduler(), std::move(callback)});
  }

  /// Listens to the next event only.
  void once(Scope& scope, Callback<Args...> callback) {
    connect(scope, [callback](Args... args) mutable { callback.callOnce(args...); });
  }

  void emit(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) {
      if (listener.lifetime.isAlive()) {
        // A live scope means a live scheduler.
        listener.scheduler->protect([&] { listener.callback(args...); });
      }
    }
  }

private:
  struct Listener {
    Lifetime lifetime;
    Scheduler* scheduler;
    Callback<Args...> callback;
  };

  std::vector<Listener> listeners_;
};

}  // namespace zq
