// Shows each logged warning in an alert, while the developer's switch is on.
#pragma once

#include <thread>

#include "core/log.hpp"
#include "core/scope.hpp"

namespace zq {

class Dialogs;
struct Settings;

class WarningAlert {
public:
  WarningAlert(Scheduler& scheduler, const Settings& settings, Dialogs& dialogs);

private:
  void onLine(log::Level level, const std::string& message);

  const Settings& settings_;
  Dialogs& dialogs_;
  Scope scope_;
  std::thread::id eventThread_ = std::this_thread::get_id();
  log::Listener listener_;
};

}  // namespace zq
