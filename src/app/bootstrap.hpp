// From launch to installed patches.
#pragma once

#include <optional>

#include "util/database.hpp"
#include "util/patcher/downloader.hpp"
#include "util/translator.hpp"
#include "view/ui.hpp"

namespace zq {

class DownloadView;

/// What the bootstrap's own module may change.
struct BootstrapParams {
  static constexpr char MODULE[] = "initial_dl.module";

  /// Throws a `JsonError` for a tag or folder that may not be used.
  static BootstrapParams read(const JsonReader& module, const Settings& settings);

  std::vector<PatchRequest> patches;
  /// Stray files are removed from these.
  std::vector<std::string> folders;
};

/// Without a resource server it goes on with the patches that are installed. Any other failure
/// waits for the player's retry.
class Bootstrap {
public:
  /// `onReady` may not destroy the bootstrap at once.
  Bootstrap(Device& device, Callback<> onReady);
  ~Bootstrap();

private:
  void fetchModule(const char* path, ReplyListener listener);
  JsonReader installedModule(const char* path) const;
  void removeDrafts();
  void removeStrayFiles();
  void prepareDownloader();
  void attempt();
  void onFailure(const DownloadFailure& failure);
  void usePatches();
  void report(const std::string& message, const std::string& stackTrace);

  Device& device_;
  Callback<> onReady_;
  Translator noDictionary_;
  Ui ui_;
  DownloadView& view_;
  Database db_;
  PatchStore store_;
  BootstrapParams params_;
  JsonReader downloaderModule_;
  std::optional<ScriptDownloader> downloader_;
  Callback<const DownloadFailure&> failureOfAttempt_;
  bool areModulesTrusted_ = true;
  Scope scope_;
};

}  // namespace zq
