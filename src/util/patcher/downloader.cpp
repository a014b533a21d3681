#include "util/patcher/downloader.hpp"

#include "core/digest.hpp"
#include "core/log.hpp"
#include "core/text.hpp"
#include "core/url.hpp"
#include "util/patcher/patch_paths.hpp"

namespace zq {

namespace {

constexpr std::string_view TAG = "-- ScriptDownloader --";

int readInRange(const JsonReader& json, int fallback, int highest) {
  const int value = json.integer(fallback);
  if (value < 1 || value > highest) {
    json.refuse("is out of range");
  }
  return value;
}

PatchFile readEntry(const JsonReader& json) {
  if (!isPatchablePath(json["filePath"].text())) {
    json["filePath"].refuse("is no place for a patch");
  }
  return {json["filePath"].text(), json["md5"].text()};
}

std::string encodePath(std::string_view path) {
  std::string encoded;
  for (const unsigned char c : path) {
    const bool isPlain = std::isalnum(c) || std::string_view("/._-").find(c) != path.npos;
    encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

bool isSound(const PatchFile& file, const Reply& reply, const Path& fetched) {
  return reply.isOk() && reply.md5 == file.md5 &&
         (!isModule(file.filePath) || isWellFormed(file.filePath, readFile(fetched).value_or("")));
}

}  // namespace

DownloaderParams DownloaderParams::read(const JsonReader& module) {
  const DownloaderParams builtIn;
  return {readInRange(module["parallel"], builtIn.parallel, 100),
          Seconds(readInRange(module["timeoutSeconds"], builtIn.fileTimeout / 1s, 3600))};
}

ScriptDownloader::ScriptDownloader(Scheduler& scheduler, Http& http, PatchStore& store,
                                   Options options)
    : http_(http), store_(store), options_(std::move(options)), attempt_(scheduler) {
  require(!options_.urlBase.empty(), "urlBase は必須です");
}

void ScriptDownloader::download(const std::vector<PatchRequest>& requests,
                                DownloadListener listener) {
  attempt_.cancel();
  jobs_.clear();
  arrived_.clear();
  listener_ = std::move(listener);
  downloadedCount_ = 0;
  max_ = 0;
  for (const PatchRequest& request : requests) {
    require(isIdentifier(request.tag), "tagは必須です");
    require(!request.patch.empty(), "versionは必須です");
    jobs_.emplace_back(attempt_.scheduler(), request);
  }
  for (Job& job : jobs_) {
    fetchList(job);
  }
}

void ScriptDownloader::fetchList(Job& job) {
  if (const auto cached = fileLists_.find(job.request.patch); cached != fileLists_.end()) {
    takeList(job, cached->second);
    return;
  }
  const std::string url =
      withQuery(options_.urlBase + "/filelist.php", {{"patchVer", job.request.patch}});
  http_.request(job.scope, {.url = url}, [this, &job, url](const Reply& reply) {
    // Each list that fails is told, and no patch is fetched while one is missing.
    const auto refuse = [&](std::string message) {
      listener_.onFailure({DownloadFailure::DL_ERR, std::move(message)});
    };
    if (reply.isError) {
      return refuse("Download failed:" + url);
    }
    if (reply.status == 404) {
      return takeList(job, {});
    }
    if (!reply.isOk()) {
      return refuse(fmt::format("Download failed:{} status code:{}", url, reply.status));
    }
    const JsonReader list = reply.json();
    if (!list.isList()) {
      return refuse(fmt::format("json.decode failed:{:.1000}", reply.response));
    }
    try {
      fileLists_[job.request.patch] = list.list(readEntry);
    } catch (const JsonError& error) {
      return refuse(error.what());
    }
    takeList(job, fileLists_[job.request.patch]);
  });
}

void ScriptDownloader::takeList(Job& job, const FileList& files) {
  job.files = files;
  std::set<std::string> seen;
  std::ranges::copy_if(files, std::back_inserter(job.wanted), [&](const PatchFile& file) {
    return seen.insert(file.filePath).second && !store_.isUpToDate(file);
  });
  max_ += static_cast<int>(job.wanted.size());
  if (options_.isLogEnabled) {
    log::print(TAG, job.request.patch, job.wanted.size(), "of", files.size());
  }
  arrived_.push_back(&job);
  if (arrived_.size() < jobs_.size()) {
    return;
  }
  if (listener_.onWillDownload) {
    listener_.onWillDownload(max_, attempt_.guard([this] { start(); }));
  } else {
    start();
  }
}

void ScriptDownloader::start() {
  for (Job* job : arrived_) {
    if (job->wanted.empty()) {
      install(*job);
    }
    for (int i = 0; i < options_.params.parallel; ++i) {
      fetchNext(*job);
    }
  }
}

void ScriptDownloader::fetchNext(Job& job) {
  if (job.begunCount == job.wanted.size()) {
    return;
  }
  const PatchFile& file = job.wanted[job.begunCount++];
  http_.download(job.scope,
                 {.url = options_.urlBase + "/" + encodePath(file.filePath),
                  .timeout = options_.params.fileTimeout},
                 placeInFlight(job, file),
                 [this, &job, &file](const Reply& reply) { takeFile(job, file, reply); });
}

void ScriptDownloader::takeFile(Job& job, const PatchFile& file, const Reply& reply) {
  if (!isSound(file, reply, placeInFlight(job, file))) {
    log::print("WARNING:", TAG, "Failed to download:", options_.urlBase + "/" + file.filePath,
               reply.status);
    abandon(job, DownloadFailure::DL_ERR, "At least one DL failed. DL is canceled.");
    return;
  }
  listener_.onProgress(++downloadedCount_, max_);
  if (++job.fetchedCount == job.wanted.size()) {
    install(job);
  } else {
    fetchNext(job);
  }
}

void ScriptDownloader::install(Job& job) {
  std::vector<FetchedFile> fetched;
  for (const PatchFile& file : job.wanted) {
    fetched.push_back({placeInFlight(job, file), file.filePath});
  }
  try {
    store_.installPatch(job.request.tag, *job.files, fetched);
  } catch (const Error& error) {
    abandon(job, DownloadFailure::SAVE_ERR, error.what());
    return;
  }
  job.isInstalled = true;
  if (std::ranges::all_of(jobs_, &Job::isInstalled)) {
    listener_.onSuccess();
  }
}

void ScriptDownloader::abandon(Job& job, const char* reason, std::string message) {
  job.scope.cancel();
  listener_.onFailure.callOnce({reason, std::move(message)});
}

Path ScriptDownloader::placeInFlight(const Job& job, const PatchFile& file) const {
  return options_.temporary / job.request.tag / file.filePath;
}

}  // namespace zq
