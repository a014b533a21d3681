/*
 * Stores listeners and holds with the lifetimes of their scopes. Dead ones are ignored by dispatch
 * and removed at the next registration of their kind.
 */
#include "extension/key_stack.hpp"

#include <algorithm>
#include <ranges>

namespace zq {

void KeyStack::addKeyEventListener(Scope& scope, Listener listener) {
  std::erase_if(keyEventListeners_, [](const Entry& old) { return !old.lifetime.isAlive(); });
  keyEventListeners_.push_back({scope.lifetime(), std::move(listener)});
}

void KeyStack::hold(Scope& scope) {
  std::erase_if(holds_, [](const Lifetime& old) { return !old.isAlive(); });
  holds_.push_back(scope.lifetime());
}

void KeyStack::dispatch(const KeyEvent& key) const {
  if (std::ranges::any_of(holds_, &Lifetime::isAlive)) {
    return;
  }
  // Iterates over a copy, since a listener may register another and so reallocate the vector.
  const std::vector<Entry> entries = keyEventListeners_;
  for (const Entry& entry : std::views::reverse(entries)) {
    if (entry.lifetime.isAlive() && entry.listener(key)) {
      return;
    }
  }
}

}  // namespace zq
