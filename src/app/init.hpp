// From installed patches to the first scene, and the work that goes on for the whole run.
#pragma once

#include "app/error_handler.hpp"
#include "app/session.hpp"
#include "core/file_fault.hpp"
#include "core/scope.hpp"
#include "devtools/self_check.hpp"
#include "util/warning_alert.hpp"

namespace zq {

class Game;
struct KeyEvent;

class Init {
public:
  /// Runs every step. None waits for the requests, timers or scene change that it starts. The
  /// player is told of a fault of the local server's data.
  Init(Game& game, std::string launchUrl, std::optional<FileFault> serverFault = {});

private:
  void setDefaultRequestKeys();
  void runSelfCheck();
  void applyVolumes();
  void enterFirstScene();
  void addNoticeBanner();
  void startPushNotifications();
  void reportBondFailures();
  void addLetterboxCovers();
  void toggleAutoTap(const KeyEvent& key);

  Game& game_;
  Scope scope_;
  WarningAlert warningAlert_;
  std::optional<ErrorHandler> errorHandler_;
  std::optional<Session> session_;
  class View& banners_;
  std::unique_ptr<SelfCheckMode> selfCheck_;
  Timer autoTap_;
};

}  // namespace zq
