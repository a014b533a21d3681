// Game time: the timers and frame events of the event thread.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "core/callback.hpp"
#include "core/lifetime.hpp"
#include "core/time.hpp"

namespace zq {

struct TimerTask;

/// A handle on a timer or frame event. Dropping it does not stop the timer: its scope does.
class Timer {
public:
  Timer() = default;
  explicit Timer(std::weak_ptr<TimerTask> task) : task_(std::move(task)) {}

  bool isPending() const;
  void cancel();
  void pause();
  void resume();
  /// Moves the next firing later.
  void add(Duration delay);

private:
  std::weak_ptr<TimerTask> task_;
};

/// Runs timers when time is advanced, by the main loop or by a test. Timers are started through a
/// `Scope`.
class Scheduler {
public:
  static constexpr int FOREVER = -1;

  Duration now() const { return now_; }

  /// Fires each due timer once, earliest first, then the frame events. What is started meanwhile
  /// waits for the next call.
  void advance(Duration elapsed);

  /// The time until the next timer is due, if any is pending.
  std::optional<Duration> untilNextTimer() const;
  bool wantsFrames() const;

  /// Runs a callback of the game. What it throws goes to `onUnhandledError`, and the game goes on.
  template <class F>
  void protect(F&& callback) {
    try {
      callback();
    } catch (const std::exception& error) {
      report(error);
    }
  }

  Callback<const std::exception&> onUnhandledError;

private:
  friend class Scope;
  friend class Timer;
  using Tasks = std::vector<std::shared_ptr<TimerTask>>;

  Timer startTimer(Lifetime lifetime, Duration interval, int times, Callback<> callback);
  Timer startFrames(Lifetime lifetime, Callback<Duration> callback);
  void fireTimers();
  void fireFrames();
  void report(const std::exception& error);

  Duration now_{};
  Tasks timers_;
  Tasks frames_;
};

}  // namespace zq
