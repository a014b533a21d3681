// How an actor is told to go on.
#pragma once

#include <deque>
#include <memory>

#include "core/callback.hpp"

namespace zq {

/// Makes the continuations that an actor's events carry. Each works once, and not at all when the
/// actor has gone. One that is called from inside a step waits until that step has returned, so a
/// listener that answers at once plays any length of part on a flat stack.
class Continuations {
public:
  /// The answers of one event: the first that is called spends them all.
  class Answers {
  public:
    template <class... Args, class Step>
    Callback<Args...> make(Step step) const {
      return [answers = *this, step](Args... args) {
        answers.run([step, args...] { step(args...); });
      };
    }

  private:
    friend class Continuations;
    struct Queue {
      std::deque<Callback<>> steps;
      bool isRunning = false;
    };

    explicit Answers(std::weak_ptr<Queue> queue) : queue_(std::move(queue)) {}
    void run(Callback<> step) const;

    std::weak_ptr<Queue> queue_;
    std::shared_ptr<bool> isSpent_ = std::make_shared<bool>(false);
  };

  Continuations() = default;
  Continuations(const Continuations&) = delete;

  Answers oneOf() const { return Answers(queue_); }

  /// The only answer of an event: `make<const Choice&>([this](const Choice& choice) { ... })`.
  template <class... Args, class Step>
  Callback<Args...> make(Step step) const {
    return oneOf().make<Args...>(std::move(step));
  }

private:
  std::shared_ptr<Answers::Queue> queue_ = std::make_shared<Answers::Queue>();
};

}  // namespace zq
