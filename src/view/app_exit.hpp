// The back key's offer to quit.
#pragma once

#include <set>
#include <string>

#include "core/scope.hpp"
#include "platform/input/events.hpp"
#include "view/ui.hpp"

namespace zq {

/// Listens beside the key stack, so it hears the back key whatever screen is up.
class AppExitView {
public:
  explicit AppExitView(Ui& ui);

  void init();
  /// The back key does nothing while any blocker is set.
  void addBlocker(const std::string& name) { blockers_.insert(name); }
  void removeBlocker(const std::string& name) { blockers_.erase(name); }

private:
  enum class State { closed, changing, open };

  void onKey(const KeyEvent& key);
  void ask();

  Ui& ui_;
  Scope scope_;
  std::set<std::string> blockers_;
  State state_ = State::closed;
};

}  // namespace zq
