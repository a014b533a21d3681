#include "util/warning_alert.hpp"

#include "config/settings.hpp"
#include "platform/native/dialogs.hpp"

namespace zq {

WarningAlert::WarningAlert(Scheduler& scheduler, const Settings& settings, Dialogs& dialogs)
    : settings_(settings),
      dialogs_(dialogs),
      scope_(scheduler),
      listener_(std::bind_front(&WarningAlert::onLine, this)) {}

void WarningAlert::onLine(log::Level level, const std::string& message) {
  if (level == log::Level::warning && std::this_thread::get_id() == eventThread_ &&
      settings_.alertWarn) {
    // Not at once: the warning may come from the middle of drawing the tree.
    scope_.after(0ms,
                 [this, message] { dialogs_.showAlert({.title = "警告", .message = message}); });
  }
}

}  // namespace zq
