// The stack through which screens, popups and modals take keys.
#pragma once

#include <functional>
#include <vector>

#include "core/signal.hpp"
#include "platform/input/events.hpp"

namespace zq {

/// Every key goes to the listeners, newest first, until one answers true.
class KeyStack {
public:
  using Listener = std::function<bool(const KeyEvent&)>;

  /// The listener stays until the scope is cancelled.
  void addKeyEventListener(Scope& scope, Listener listener);
  /// Until the scope is cancelled, keys reach no listener, however new: the keys' side of a tap
  /// blocker that lies over the whole screen.
  void hold(Scope& scope);
  void dispatch(const KeyEvent& key) const;

private:
  struct Entry {
    Lifetime lifetime;
    Listener listener;
  };

  std::vector<Entry> keyEventListeners_;
  std::vector<Lifetime> holds_;
};

}  // namespace zq
