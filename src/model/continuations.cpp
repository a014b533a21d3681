#include "model/continuations.hpp"

#include <utility>

namespace zq {

void Continuations::Answers::run(Callback<> step) const {
  // A step may destroy the actor, and the queue with it: it is only ever held between steps.
  const std::weak_ptr<Queue> queue = queue_;
  if (queue.expired() || std::exchange(*isSpent_, true)) {
    return;
  }
  queue.lock()->steps.push_back(std::move(step));
  if (std::exchange(queue.lock()->isRunning, true)) {
    return;
  }
  const auto stop = [&] {
    if (!queue.expired()) {
      *queue.lock() = {};
    }
  };
  try {
    while (!queue.expired() && !queue.lock()->steps.empty()) {
      const Callback<> next = queue.lock()->steps.front();
      queue.lock()->steps.pop_front();
      next();
    }
  } catch (...) {
    stop();
    throw;
  }
  stop();
}

}  // namespace zq
