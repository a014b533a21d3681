/*
 * Offers a message either through the system's share sheet or through LINE, chosen by the
 * service's name, and turns what follows into one of two callbacks. On a simulator neither opens
 * and success is reported at once. The sheet itself tells whether the message was sent, whereas
 * LINE is judged by how long the game was suspended.
 */
#include "util/share.hpp"

#include <fmt/ranges.h>

#include "config/settings.hpp"
#include "core/clock.hpp"
#include "core/text.hpp"
#include "core/url.hpp"
#include "platform/native/dialogs.hpp"
#include "platform/native/system.hpp"

namespace zq {
namespace {

/// LINE does not say whether anything was sent: a stay longer than this counts as a share.
constexpr Seconds LINE_MIN_STAY = 3s;

}  // namespace

Share::Share(Scheduler& scheduler, const Clock& clock, const Settings& settings, System& system,
             Dialogs& dialogs)
    : clock_(clock),
      settings_(settings),
      system_(system),
      dialogs_(dialogs),
      awayInLine_(scheduler) {}

void Share::share(Scope& scope, ShareOptions options) {
  // Guarded before the branch, so that the sheet and LINE, which answer later, carry only the
  // guarded callbacks.
  options.onSuccess = scope.guard(options.onSuccess);
  options.onFailure = scope.guard(options.onFailure);
  if (settings_.isSimulator) {
    options.onSuccess();
  } else if (options.service == "line") {
    shareByLine(options);
  } else {
    showSheet(options);
  }
}

void Share::showSheet(const ShareOptions& options) {
  ShareSheet sheet{.service = options.service, .text = options.message, .urls = options.urls};
  // Here the links go into the text, and only the first is also kept as a link: "Hi" with links A
  // and B becomes "Hi A", a line break and "B", while `urls` keeps A.
  if (options.service == "twitter" && settings_.isIOS()) {
    sheet.service.clear();
    sheet.text = fmt::format("{} {}", options.message, fmt::join(options.urls, "\n"));
    sheet.urls.resize(std::min<size_t>(sheet.urls.size(), 1));
  }
  if (!options.images.empty()) {
    sheet.image = options.images.front();
  }
  sheet.onComplete = [options](bool isSent) { isSent ? options.onSuccess() : options.onFailure(); };
  dialogs_.showShareSheet(sheet);
}

void Share::shareByLine(const ShareOptions& options) {
  // Drops the listeners of an earlier share that saw no return, so that one return is not counted
  // for two shares.
  awayInLine_.cancel();
  if (!system_.openUrl(lineAddress(options))) {
    dialogs_.showAlert({.title = "シェア",
                        .message = "LINEを開くことが出来ません",
                        .onComplete = options.onFailure});
    return;
  }
  // Shared by both listeners and empty until the game is suspended: a resume without a suspension
  // before it is no share.
  const auto leftAt = std::make_shared<std::optional<Time>>();
  system_.suspended.connect(awayInLine_, [this, leftAt] { *leftAt = clock_.now(); });
  system_.resumed.connect(awayInLine_, [this, leftAt, onSuccess = options.onSuccess] {
    awayInLine_.cancel();
    // Strictly longer: an absence of 4 seconds succeeds, one of exactly 3 does not.
    if (*leftAt && clock_.now() - **leftAt > LINE_MIN_STAY) {
      onSuccess();
    }
  });
}

std::string Share::lineAddress(const ShareOptions& options) const {
  const std::string& version = system_.device.platformVersion;
  // The major version is compared as a number, since as text "10" would sort before "9". "9.3.1"
  // gives 9, and a version without a dot is taken whole.
  if (settings_.isIOS() && parseInteger(version.substr(0, version.find('.'))) >= 9) {
    return settings_.apiUrl + "/line.php?message=" + urlEncode(options.message);
  }
  return "line://msg/text/" +
         urlEncode(fmt::format("{}{}", options.message, fmt::join(options.urls, " ")));
}

}  // namespace zq
