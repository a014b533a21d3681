/*
 * Keeps game time, which moves only in advance(), and runs timers and frame events by it. The
 * scheduler owns the tasks; a Timer refers to one weakly and just changes its fields, so a cancel
 * counts at once while the task is erased at the end of advance().
 */
#include "core/scheduler.hpp"

#include <algorithm>

#include "core/log.hpp"

namespace zq {

struct TimerTask {
  Scheduler& scheduler;
  Lifetime lifetime;
  Callback<Duration> callback;
  /// When a timer fires next; when a frame event last ran.
  Duration at;
  Duration interval{};
  // Negative, so fireTimers() never counts it down. Frame events keep this default.
  int timesLeft = Scheduler::FOREVER;
  std::optional<Duration> pausedAt;

  bool isOver() const { return timesLeft == 0 || !lifetime.isAlive(); }
  bool isRunning() const { return !isOver() && !pausedAt; }
};

bool Timer::isPending() const {
  const auto task = task_.lock();
  return task && !task->isOver();
}

void Timer::cancel() {
  if (const auto task = task_.lock()) {
    task->timesLeft = 0;
  }
}

void Timer::pause() {
  if (const auto task = task_.lock(); task && !task->pausedAt) {
    task->pausedAt = task->scheduler.now();
  }
}

void Timer::resume() {
  if (const auto task = task_.lock(); task && task->pausedAt) {
    // Shifts the task by the length of the pause: due at 10 s, paused at 4 s and resumed at 9 s,
    // it fires at 15 s.
    task->at += task->scheduler.now() - *std::exchange(task->pausedAt, {});
  }
}

void Timer::add(Duration delay) {
  if (const auto task = task_.lock()) {
    task->at += delay;
  }
}

Timer Scheduler::startTimer(Lifetime lifetime, Duration interval, int times, Callback<> callback) {
  return Timer(timers_.emplace_back(std::make_shared<TimerTask>(
      TimerTask{*this, lifetime, std::move(callback), now_ + interval, interval, times})));
}

Timer Scheduler::startFrames(Lifetime lifetime, Callback<Duration> callback) {
  return Timer(frames_.emplace_back(
      std::make_shared<TimerTask>(TimerTask{*this, lifetime, std::move(callback), now_})));
}

void Scheduler::advance(Duration elapsed) {
  now_ += elapsed;
  fireTimers();
  fireFrames();
  // Erased after both passes, so the indexes in fireFrames() hold while callbacks run.
  std::erase_if(timers_, [](const auto& task) { return task->isOver(); });
  std::erase_if(frames_, [](const auto& task) { return task->isOver(); });
}

void Scheduler::fireTimers() {
  const auto isDue = [this](const auto& task) { return task->at <= now_ && task->isRunning(); };
  // A list of its own, because callbacks may start timers and reallocate timers_. The stable sort
  // keeps timers due at the same time in the order they were started.
  Tasks due;
  std::ranges::copy_if(timers_, std::back_inserter(due), isDue);
  std::ranges::stable_sort(due, {}, [](const auto& task) { return task->at; });

  for (const auto& task : due) {
    // Asked again, as an earlier callback may have cancelled, paused or delayed this one.
    if (!isDue(task)) {
      continue;
    }
    // A repeating timer keeps its beat, but does not make up for beats missed in a long sleep.
    task->at += task->interval;
    // With an interval of 1 s, a timer due at 5 s goes on to 6 s when fired at 5.3 s, but to 9.5 s
    // when fired at 8.5 s.
    if (task->at <= now_) {
      task->at = now_ + task->interval;
    }
    if (task->timesLeft > 0) {
      // Counted before the callback, so a timer is no longer pending during its last firing.
      --task->timesLeft;
    }
    protect([&] { task->callback(task->interval); });
  }
}

void Scheduler::fireFrames() {
  // The count is fixed first, so frame events started meanwhile wait. They may reallocate frames_,
  // but the task itself stays put behind its pointer.
  for (size_t i = 0, count = frames_.size(); i < count; ++i) {
    TimerTask& task = *frames_[i];
    // Skips an event whose time has not moved, so the callback gets a duration above zero.
    if (task.isRunning() && task.at < now_) {
      protect([&] { task.callback(now_ - std::exchange(task.at, now_)); });
    }
  }
}

std::optional<Duration> Scheduler::untilNextTimer() const {
  std::optional<Duration> wait;
  for (const auto& task : timers_) {
    if (task->isRunning()) {
      // Clamping to the shortest wait so far finds the minimum, and an overdue timer gives 0.
      wait = std::clamp(task->at - now_, 0ms, wait.value_or(Duration::max()));
    }
  }
  return wait;
}

bool Scheduler::wantsFrames() const {
  return std::ranges::any_of(frames_, [](const auto& task) { return task->isRunning(); });
}

void Scheduler::report(const std::exception& error) {
  log::error(error.what());
  // Guarded as well, since an exception from the handler would leave protect() and cut advance()
  // short.
  try {
    onUnhandledError(error);
  } catch (const std::exception& second) {
    log::error("while reporting an error:", second.what());
  }
}

}  // namespace zq
