// Notifications that the push service sends to this device at a given time.
#pragma once

#include <map>

#include "core/clock.hpp"
#include "core/signal.hpp"
#include "extension/network.hpp"

namespace zq {

class Database;
class System;

/// Without the service's key it does nothing. A failed change is not retried or reported.
class PushNotification {
public:
  PushNotification(Scheduler& scheduler, const Clock& clock, Network& network,
                   const Settings& settings, System& system, Database& db);

  /// How the service knows this device; empty while the service is off.
  const std::string& onesignalUserId() const { return onesignalUserId_; }

  /// Replaces the notification of the same name.
  void schedule(const std::string& name, Time sendAfter,
                const std::string& message = "通知があります。");
  void cancel(const std::string& name);

  /// For each message whose time comes while the game is minimised, on the player's return; one
  /// that comes while the game is in front shows nothing.
  Signal<const std::string&> received;

private:
  HttpRequest request(const char* method, const std::string& path) const;
  void fetchDue();
  void announceWaiting();
  void save();

  const Clock& clock_;
  Network& network_;
  const Settings& settings_;
  System& system_;
  Database& db_;
  std::string onesignalUserId_;
  /// The service's id of each notification, by name.
  std::map<std::string, std::string> schedules_;
  std::vector<std::string> waiting_;
  Timer nextFetch_;
  Scope scope_;
};

}  // namespace zq
