// Brings patches up to date from the resource server.
#pragma once

#include <list>
#include <memory>

#include "platform/net/http.hpp"
#include "util/patcher/patch_store.hpp"

namespace zq {

struct PatchRequest {
  /// The name under which the device remembers the patch's files.
  std::string tag;
  std::string patch;
};

struct DownloadFailure {
  /// While fetching, and while installing.
  static constexpr char DL_ERR[] = "dl_error";
  static constexpr char SAVE_ERR[] = "save_error";

  std::string reason;
  std::string errorMessage;
};

struct DownloadListener {
  /// Hears how many files are wanted. Nothing is fetched until it calls `start`; without this
  /// listener the download starts at once.
  Callback<int, Callback<>> onWillDownload;
  /// The files fetched so far, and all that are wanted.
  Callback<int, int> onProgress;
  Callback<> onSuccess;
  /// Each file list that fails; once the lists are in, the first patch that fails only, while the
  /// other patches go on.
  Callback<const DownloadFailure&> onFailure;
};

/// What the downloader's own module may change.
struct DownloaderParams {
  static constexpr char MODULE[] = "util/patcher/downloader.module";

  /// Throws a `JsonError` for a value out of range.
  static DownloaderParams read(const JsonReader& module);

  /// For each patch.
  int parallel = 50;
  Duration fileTimeout = 90s;
};

/// Fetches what is missing or outdated, checks each file against its list, and installs a patch
/// only once all its files are there.
class ScriptDownloader {
public:
  struct Options {
    std::string urlBase;
    /// Holds the files in flight. It lies on the same disk as the documents folder.
    Path temporary;
    DownloaderParams params;
    /// Writes a line for each patch's count of files to fetch. Warnings are always written.
    bool isLogEnabled = false;
  };

  ScriptDownloader(Scheduler& scheduler, Http& http, PatchStore& store, Options options);

  /// Ends whatever is left of an earlier download. Not to be called from a listener.
  void download(const std::vector<PatchRequest>& requests, DownloadListener listener);

private:
  struct Job {
    Job(Scheduler& scheduler, PatchRequest request)
        : request(std::move(request)), scope(scheduler) {}

    PatchRequest request;
    std::optional<FileList> files;
    FileList wanted;
    size_t begunCount = 0;
    size_t fetchedCount = 0;
    bool isInstalled = false;
    Scope scope;
  };

  void fetchList(Job& job);
  void takeList(Job& job, const FileList& files);
  void start();
  void fetchNext(Job& job);
  void takeFile(Job& job, const PatchFile& file, const Reply& reply);
  void install(Job& job);
  void abandon(Job& job, const char* reason, std::string message);
  Path placeInFlight(const Job& job, const PatchFile& file) const;

  Http& http_;
  PatchStore& store_;
  Options options_;
  /// By patch, for the whole run.
  std::map<std::string, FileList> fileLists_;

  DownloadListener listener_;
  std::list<Job> jobs_;
  /// In the order in which their lists arrived, which is the order in which they start.
  std::vector<Job*> arrived_;
  int downloadedCount_ = 0;
  int max_ = 0;
  Scope attempt_;
};

}  // namespace zq
