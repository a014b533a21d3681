// Ways to ask whether something is still there.
#pragma once

#include <memory>

namespace zq {

/// Alive until the scope that gave it out is cancelled. A default one is dead.
class Lifetime {
public:
  Lifetime() = default;
  explicit Lifetime(const std::shared_ptr<void>& token) : token_(token) {}

  bool isAlive() const { return !token_.expired(); }

private:
  std::weak_ptr<void> token_;
};

/// A pointer that turns null when its target's `lifetime()` ends.
template <class T>
class Weak {
public:
  Weak() = default;
  Weak(T& target) : target_(&target), lifetime_(target.lifetime()) {}

  T* get() const { return lifetime_.isAlive() ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  /// Removes the target, if it is still there.
  void remove() {
    if (T* target = get()) {
      target->removeSelf();
    }
  }

private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace zq
