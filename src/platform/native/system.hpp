// The device around the game: what it is, its life-cycle events, and the way out to other apps.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/files.hpp"
#include "core/signal.hpp"

namespace zq {

struct DeviceInfo {
  /// In lower case: "linux", "android", "ios".
  std::string platform;
  std::string platformVersion;
  std::string model;
  /// Made on the first run and kept from then on.
  std::string deviceId;
};

struct Mail {
  std::string to;
  std::string subject;
  std::string body;
};

class System {
public:
  /// A recording system leaves the desktop alone: it opens nothing and knows no other app.
  enum class Mode { desktop, recording };

  /// The device id is kept in `dataFolder`.
  System(const Path& dataFolder, Mode mode);

  /// Whether the address may be opened at all and some app takes it.
  bool canOpenUrl(std::string_view url) const;
  /// False, with a line in the log, when the address was not opened.
  bool openUrl(const std::string& url);
  bool openMail(const Mail& mail);
  /// Puts the text on the clipboard.
  bool copyText(const std::string& text);

  /// Keeps the screen from dimming and sleeping.
  void setKeepAwake(bool isOn);

  /// The main loop ends after the current frame.
  void requestExit() { isExitRequested_ = true; }
  bool isExitRequested() const { return isExitRequested_; }

  /// Announce a change of state; a repeat is ignored.
  void suspend();
  void resume();
  bool isSuspended() const { return isSuspended_; }

  DeviceInfo device;
  /// The address schemes that an app on this device takes.
  std::set<std::string> handledSchemes{"http", "https", "mailto"};
  /// What a recording system was asked to open, oldest first.
  std::vector<std::string> openedUrls;
  std::string copiedText;

  Signal<> suspended;
  Signal<> resumed;
  Signal<> exiting;
  /// The game was asked to handle an address.
  Signal<const std::string&> urlReceived;

private:
  Mode mode_;
  bool isExitRequested_ = false;
  bool isSuspended_ = false;
};

}  // namespace zq
