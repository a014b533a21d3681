// Work that runs once at a time, such as a load that is asked for again until it arrives.
#pragma once

#include <utility>
#include <vector>

#include "core/callback.hpp"

namespace zq {

/// Whoever asks for the work while it runs joins the run under way rather than start another
/// beside it, and hears how it ends.
///
///     void Vips::load() {
///       if (loading_.join()) {
///         fetch();  // which calls `loading_.end()` once the reply is taken
///       }
///     }
template <class... Args>
class Joined {
public:
  /// Adds a listener to the run; true when no run was under way, and the caller starts one.
  [[nodiscard]] bool join(Callback<Args...> listener = {}) {
    listeners_.push_back(std::move(listener));
    return !std::exchange(isRunning_, true);
  }
  bool isRunning() const { return isRunning_; }

  /// Ends the run and tells those who joined it, in the order they came. A listener may start
  /// the next run.
  void end(Args... args) {
    isRunning_ = false;
    for (const Callback<Args...>& listener : std::exchange(listeners_, {})) {
      listener(args...);
    }
  }
  /// Ends the run without a word to those who joined it.
  void drop() {
    isRunning_ = false;
    listeners_.clear();
  }

private:
  std::vector<Callback<Args...>> listeners_;
  bool isRunning_ = false;
};

}  // namespace zq
