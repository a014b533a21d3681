/*
 * Turns the first error that nothing caught into a report and a reaction to it. `handle` sends the
 * report, then either files a card made from the same fields or, outside the simulator, asks for
 * the latest versions and shows the dialog that suits the answer. Faults of the dictionary and the
 * skeletons go straight to the report and do not count as that first error.
 */
#include "app/error_handler.hpp"

#include "model/error_report.hpp"
#include "model/user.hpp"
#include "platform/native/dialogs.hpp"
#include "scene/game.hpp"
#include "util/contact.hpp"
#include "util/device.hpp"
#include "util/patcher/patch_store.hpp"
#include "util/spine_helper.hpp"
#include "util/translator.hpp"
#include "util/trello.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

constexpr char APOLOGY[] =
    "申し訳ありません。\nアプリを再起動してください。\n何度も発生する場合は\n運営までお問い合わせく"
    "ださい。";
constexpr char UPDATE_ADVICE[] =
    "アプリのバージョンが古いようです。最新版ではバグ修正が行われている可能性がありますので、アップ"
    "デートをおすすめ致します。";
constexpr char CONTACT_REQUEST[] =
    "(どのような操作を行った際にエラーが発生したかお書きいただけますと、より素早く問題に解決できま"
    "すのでお書きいただけますと幸いです。)\n\n";

// The report must hold a `stackTrace`. It is taken out of this copy to stand last, after a blank
// line: a message "x" and a trace "f" give "message: x", an empty line and "f" between the fences.
std::string describeForCard(Query report) {
  const std::string stackTrace = report.extract("stackTrace").mapped();
  std::string lines;
  for (const auto& [name, value] : report) {
    lines += fmt::format("{}: {}\n", name, value);
  }
  return fmt::format("```\n{}\n{}\n```", lines, stackTrace);
}

}  // namespace

ErrorHandler::ErrorHandler(Game& game) : game_(game), scope_(game.device.scheduler) {
  game.device.scheduler.onUnhandledError = [this](const std::exception& error) { handle(error); };
  game.translator.missed.connect(
      scope_, [this](const std::string& message) { game_.errorReport().report(message); });
  game.ui.spines.report =
      scope_.guard([this](const std::string& message) { game_.errorReport().report(message); });
}

// The scheduler's handler captures `this`, so it may not outlive the object.
ErrorHandler::~ErrorHandler() {
  game_.device.scheduler.onUnhandledError = {};
}

void ErrorHandler::handle(const std::exception& error) {
  // The flag is set before any work and never reset, so an error raised while the first is being
  // handled cannot start a second report or dialog.
  if (std::exchange(isErrorOccurred_, true)) {
    return;
  }
  const std::string message = error.what();
  const Query report = game_.errorReport().report(message, stackTraceOf(error));
  // The tracker is asked first, so a simulator with keys files cards too; without them it only
  // reports.
  if (usesTracker()) {
    fileCard(report);
  } else if (!game_.settings.isSimulator) {
    // The answer comes through a callback, when `error` may be gone, so the message is captured as
    // a copy.
    game_.player.user().checkLatestAppVer(
        scope_, [this, message](const VersionCheck& versions) { apologise(versions, message); });
  }
}

bool ErrorHandler::usesTracker() const {
  const Settings& settings = game_.settings;
  const bool hasKeys = !settings.trelloSetting.key.empty() && !settings.trelloSetting.token.empty();
  return settings.isTrelloEnabled && hasKeys && (settings.isDebug || game_.player.user().isAdmin());
}

void ErrorHandler::fileCard(Query report) {
  Ui& ui = game_.ui;
  const auto onSuccess = [&ui](const std::string& url) {
    ui.dialogs.showAlert({.title = "カード作成完了",
                          .message = "再起動してください",
                          .buttons = {"トレロを開く"},
                          .onComplete = [&ui, url] { ui.system.openUrl(url); }});
  };
  const auto onFailure = [&ui](const std::string& reply) {
    log::print(reply);
    ui.dialogs.showAlert({.message = "再起動してください"});
  };
  postTrackerCard(scope_, game_.device.network, game_.settings,
                  {report["message"], describeForCard(report)}, {onSuccess, onFailure});
}

void ErrorHandler::apologise(const VersionCheck& versions, const std::string& errorMessage) {
  const std::string userId = game_.player.user().id();
  ModalOptions dialog{
      .title = "エラーが発生しました。", .message = APOLOGY, .height = 460, .buttonWidth = 220};
  if (!userId.empty()) {
    dialog.message += "\n\nユーザーID: " + userId;
  }
  // The order of the tests decides. An outdated app is sent to the store, and its advice replaces
  // the whole text, user ID included. Failing that, a current patch offers cache removal or
  // contact. With an outdated patch the dialog keeps the apology and gets no buttons of its own,
  // as a restart is what fetches patches.
  if (!versions.isError && !versions.isLatestAppVer) {
    dialog.message = UPDATE_ADVICE;
    dialog.buttonLabels = {"ストアへ"};
    dialog.buttonListener = [this] { game_.ui.system.openUrl(game_.settings.storeUrl()); };
  } else if (versions.isLatestPatchVer) {
    dialog.buttonLabels = {"キャッシュ削除", "問い合わせる"};
    // The listener runs after this function has returned, so it holds copies of the ID and the
    // message.
    dialog.buttonListener = [this, userId, errorMessage](int button) {
      if (button == 1) {
        deleteCache();
      } else {
        game_.contact().open(userId, game_.settings.appVer, CONTACT_REQUEST + errorMessage);
      }
    };
  }
  game_.ui.modal.show(scope_, dialog);
}

void ErrorHandler::deleteCache() {
  // Names the `init` tag alone, not `spine`. The running game is not reloaded, hence the request
  // to restart.
  game_.patches().deleteTag("init");
  game_.ui.modal.show(scope_,
                      {.message = "キャッシュを削除しました。\nアプリを再起動して下さい。"});
}

}  // namespace zq
