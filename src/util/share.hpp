// Posting a message with a picture and links to the social network or to LINE.
#pragma once

#include <string>
#include <vector>

#include "core/files.hpp"
#include "core/scope.hpp"

namespace zq {

class Clock;
class Dialogs;
class System;
struct Settings;

struct ShareOptions {
  std::string message;
  std::vector<Path> images;
  std::vector<std::string> urls;
  std::string service = "twitter";
  Callback<> onSuccess;
  Callback<> onFailure;
};

class Share {
public:
  Share(Scheduler& scheduler, const Clock& clock, const Settings& settings, System& system,
        Dialogs& dialogs);

  /// The callbacks belong to `scope`. A quick return from LINE calls neither of them.
  void share(Scope& scope, ShareOptions options);

private:
  void showSheet(const ShareOptions& options);
  void shareByLine(const ShareOptions& options);
  std::string lineAddress(const ShareOptions& options) const;

  const Clock& clock_;
  const Settings& settings_;
  System& system_;
  Dialogs& dialogs_;
  Scope awayInLine_;
};

}  // namespace zq
