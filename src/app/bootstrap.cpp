/*
 * Brings the patches up to date at launch and then calls `onReady_` so that the game can be made.
 * The constructor clears leftovers and fetches two modules in turn, and each reply starts the next
 * step: parameters, removal of stray files, downloader, attempt. An error on the second module
 * skips the download and goes on with what is installed, whereas a failed download waits for the
 * player and then runs `attempt` again. Meanwhile, errors that nothing caught are posted as
 * reports.
 */
#include "app/bootstrap.hpp"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "model/error_report.hpp"
#include "util/device.hpp"
#include "util/patcher/patch_paths.hpp"
#include "view/download.hpp"

namespace zq {
namespace {

constexpr Duration MODULE_TIMEOUT = 5s;
/// Lets the screen appear before the work begins.
constexpr Duration START_DELAY = 200ms;

// One bad entry costs the whole module: the `JsonError` ends the read, and `readOrBuiltIn` takes
// the built-in parameters for patches and folders alike.
PatchRequest readPatch(const JsonReader& json) {
  PatchRequest request{json["tag"].text(), json["patch"].text()};
  if (!isIdentifier(request.tag) || request.patch.empty()) {
    json.refuse("is no patch");
  }
  return request;
}

std::string readFolder(const JsonReader& json) {
  if (!isPatchablePath(json.text())) {
    json.refuse("is no patch folder");
  }
  return json.text();
}

/// The parameters that a downloaded module gives, or the built-in ones when it is unusable.
template <class Read>
auto readOrBuiltIn(const JsonReader& module, Read read) {
  // The built-in values come from the same `read`, given an empty reader, so `read` must accept
  // one: an error in the second call is not caught here.
  try {
    return read(module);
  } catch (const JsonError& error) {
    log::print("WARNING:", error.what());
    return read(JsonReader());
  }
}

}  // namespace

BootstrapParams BootstrapParams::read(const JsonReader& module, const Settings& settings) {
  BootstrapParams params{module["patches"].list(readPatch), module["folders"].list(readFolder)};
  // Each list falls back by itself: a module with one patch and no folders keeps its patch and
  // gets the twelve built-in folders.
  if (params.patches.empty()) {
    params.patches = {{"init", settings.initPatchVer}, {"spine", settings.spinePatchVer}};
  }
  if (params.folders.empty()) {
    params.folders = {"audio",   "config", "extension", "image",      "json", "model",
                      "patches", "scene",  "scripts",   "spine_data", "util", "view"};
  }
  return params;
}

// The members are built in the header's order, which matters: `view_` needs `ui_`, and `store_`
// needs `db_`. `scope_` is declared last and so is destroyed first, before the members that its
// callbacks use.
Bootstrap::Bootstrap(Device& device, Callback<> onReady)
    : device_(device),
      onReady_(std::move(onReady)),
      noDictionary_({}, device.settings.language),
      ui_(device, noDictionary_),
      view_(ui_.layers.top.add<DownloadView>()),
      db_(device.documents, device.settings.env),
      store_(device.documents, db_),
      scope_(device.scheduler) {
  device.scheduler.onUnhandledError = [this](const std::exception& error) {
    report(error.what(), stackTraceOf(error));
  };
  removeDrafts();
  // The reply's status is only logged. Whatever it was, the installed copy is read next, so one
  // from an earlier run still serves when the server does not answer.
  fetchModule(BootstrapParams::MODULE, [this](const Reply& reply) {
    if (reply.status == 200) {
      log::print(reply.status);
    }
    params_ =
        readOrBuiltIn(installedModule(BootstrapParams::MODULE), [this](const JsonReader& module) {
          return BootstrapParams::read(module, device_.settings);
        });
    // Must be read before `prepareDownloader` fetches to the same path. It keeps the earlier copy,
    // so a newly fetched one counts from the next launch, unless there was none.
    downloaderModule_ = installedModule(DownloaderParams::MODULE);
    removeStrayFiles();
    prepareDownloader();
  });
}

// Empties the handler whoever set it, so the bootstrap must be gone before `ErrorHandler` installs
// its own.
Bootstrap::~Bootstrap() {
  device_.scheduler.onUnhandledError = {};
}

void Bootstrap::fetchModule(const char* path, ReplyListener listener) {
  device_.http.download(
      scope_, {.url = device_.settings.resUrlBase + "/" + path, .timeout = MODULE_TIMEOUT},
      device_.documents / path, std::move(listener));
}

JsonReader Bootstrap::installedModule(const char* path) const {
  return JsonReader::parse(readFile(device_.documents / path).value_or(""), path)
      .value_or(JsonReader());
}

void Bootstrap::removeDrafts() {
  // What a run that was killed mid-download left: nothing in it is ever taken up again.
  for (const char* module : {BootstrapParams::MODULE, DownloaderParams::MODULE}) {
    Http::removeDrafts(device_.documents / module);
  }
  // The pages of ads are kept there, downloaded as they are shown.
  Http::removeDraftsIn(device_.options.dataDir / "tmp");
  // With an error code `remove_all` does not throw for a file system error, so a folder that
  // cannot be removed does not stop the launch.
  std::error_code ignored;
  std::filesystem::remove_all(patchDrafts(device_.options.dataDir), ignored);
}

void Bootstrap::removeStrayFiles() {
  if (const auto deleted = store_.clean(params_.folders); !deleted.empty()) {
    const std::string message =
        fmt::format("WARNING: ファイルを削除しました: {}", fmt::join(deleted, ", "));
    log::print(message);
    report(message, "");
  }
}

void Bootstrap::prepareDownloader() {
  fetchModule(DownloaderParams::MODULE, [this](const Reply& reply) {
    if (reply.isError) {
      // The patches must be in use before `onReady_` runs, as the game is made from them.
      usePatches();
      onReady_();
      return;
    }
    // A copy that was installed before serves the whole run.
    const JsonReader module =
        downloaderModule_.exists() ? downloaderModule_ : installedModule(DownloaderParams::MODULE);
    downloader_.emplace(
        device_.scheduler, device_.http, store_,
        ScriptDownloader::Options{.urlBase = device_.settings.resUrlBase,
                                  .temporary = patchDrafts(device_.options.dataDir),
                                  .params = readOrBuiltIn(module, DownloaderParams::read),
                                  .isLogEnabled = true});
    attempt();
  });
}

void Bootstrap::attempt() {
  // With nothing to fetch, the download starts at once and the view is not shown here.
  const auto onWillDownload = [this](int max, Callback<> start) {
    if (max == 0) {
      start();
    } else {
      view_.show();
      scope_.after(START_DELAY, start);
    }
  };
  const auto onSuccess = [this] {
    log::print("パッチDL完了");
    usePatches();
    view_.hide(onReady_);
  };
  // The player hears of the first failure of an attempt only, and retries the whole attempt.
  failureOfAttempt_ = [this](const DownloadFailure& failure) { onFailure(failure); };
  // `callOnce` uses the callback up, so it is set anew before each download: if three files fail,
  // the first reaches `onFailure` and the other two do nothing, yet a retry can fail visibly
  // again.
  downloader_->download(
      params_.patches,
      {.onWillDownload = onWillDownload,
       .onProgress = [this](int count, int max) { view_.update(count, max); },
       .onSuccess = onSuccess,
       .onFailure =
           [this](const DownloadFailure& failure) { failureOfAttempt_.callOnce(failure); }});
}

void Bootstrap::onFailure(const DownloadFailure& failure) {
  // An error message may hold bytes that are not UTF-8. By default `dump` would throw on them;
  // `replace` writes a substitute character instead.
  const std::string event =
      Json{{"reason", failure.reason}, {"errorMessage", failure.errorMessage}}.dump(
          2, ' ', false, Json::error_handler_t::replace);
  log::print(event);
  // Nothing sets the flag back, so after such a failure even a successful retry passes false to
  // `usePatches`.
  if (failure.reason != DownloadFailure::DL_ERR) {
    areModulesTrusted_ = false;
  }
  view_.showFailure([this] { scope_.after(START_DELAY, [this] { attempt(); }); });
  report("ダウンロードに失敗しました", event);
}

void Bootstrap::usePatches() {
  device_.files.usePatches(device_.documents, areModulesTrusted_);
}

void Bootstrap::report(const std::string& message, const std::string& stackTrace) {
  // A report may still be on its way when the game starts.
  device_.network.postRequest(
      device_.stage.root().scope(), device_.settings.errorReportUrl,
      describeError(device_.settings, device_.system.device, message, stackTrace));
}

}  // namespace zq
