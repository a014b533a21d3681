#include "util/patcher/patch_store.hpp"

#include <nlohmann/json.hpp>

#include "core/digest.hpp"
#include "core/log.hpp"
#include "core/text.hpp"
#include "util/database.hpp"
#include "util/patcher/patch_paths.hpp"
#include "util/patcher/zip_archive.hpp"

namespace zq {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view WARNING = "WARNING: -- ScriptDownloader --";

/// Not a list file, and out of the reach of patches.
std::string journalName() {
  return fmt::format("{}installing.journal", LIST_FILE_MARK);
}

std::string listFileOf(const std::string& tag) {
  require(isIdentifier(tag), "not a download tag: " + tag);
  return fmt::format("{}{}.json", LIST_FILE_MARK, tag);
}

enum class ListForm {
  listOnly,
  /// A record is a list file all the same, one that names no path.
  listOrRecord,
};

/// Nothing when it is no list of paths, nor a record where `form` takes one. A file that cannot be
/// read is an empty list.
std::optional<std::vector<std::string>> readList(const Path& file, ListForm form) {
  try {
    const auto list = JsonReader::parse(readFile(file).value_or("[]"), file);
    if (list && list->isList()) {
      return list->texts();
    }
    if (list && list->isRecord() && form == ListForm::listOrRecord) {
      return std::vector<std::string>();
    }
    return std::nullopt;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

Path requirePlace(const Path& documents, const std::string& path) {
  const auto place = placeOfPatchFile(documents, path);
  if (!place) {
    throw Error("a patch may not write " + path);
  }
  return *place;
}

}  // namespace

PatchStore::PatchStore(Path documents, Database& db) : documents_(std::move(documents)), db_(db) {
  log::print("ScriptDownloader.init 開始");
  readLists();
  db_.transaction([this] {
    db_.run(fmt::format("CREATE TABLE IF NOT EXISTS {} {}", Database::FILES_TABLE,
                        Database::FILES_COLUMNS));
    for (const SqlRow& row : db_.run("SELECT file, md5sum FROM downloaded_files")) {
      if (isFile(documents_ / row.text(0))) {
        md5sums_[row.text(0)] = row.text(1);
      } else {
        log::print("WARNING: DBにあるけど存在しないファイルを発見したのでDBから消します",
                   row.text(0));
        db_.run("DELETE FROM downloaded_files WHERE file = ?", {row.text(0)});
      }
    }
  });
  if (const auto journal = readFile(documents_ / journalName())) {
    log::print(WARNING, "途中で止まったインストールを続けます");
    try {
      finishInstall(JsonReader::parse(*journal, journalName()).value_or(JsonReader()));
    } catch (const Error& error) {
      log::print(WARNING, error.what());
    }
    std::error_code ignored;
    fs::remove(documents_ / journalName(), ignored);
  }
  log::print("ScriptDownloader.init 終了");
}

void PatchStore::installPatch(const std::string& tag, const FileList& files,
                              const std::vector<FetchedFile>& fetched) {
  if (fetched.empty()) {
    // No file moves, and the list changes in one transaction: nothing to finish after a cut, and
    // nothing to write on a full disk when the patch is already installed.
    updateList(tag, files);
    return;
  }
  Json journal = {{"tag", tag}, {"files", Json::array()}, {"fetched", Json::array()}};
  for (const PatchFile& file : files) {
    journal["files"].push_back({{"filePath", file.filePath}, {"md5", file.md5}});
  }
  for (const FetchedFile& file : fetched) {
    journal["fetched"].push_back({{"from", file.fetched}, {"filePath", file.filePath}});
  }
  if (!writeFile(documents_ / journalName(), encodeJson(journal))) {
    throw Error("cannot write " + journalName());
  }
  std::error_code ignored;
  try {
    finishInstall({std::move(journal), journalName()});
  } catch (const Error&) {
    // A file that cannot be installed now is fetched again by the next download.
    fs::remove(documents_ / journalName(), ignored);
    throw;
  }
  fs::remove(documents_ / journalName(), ignored);
}

/// Each step may already have been taken: a file that has moved is no longer where it was fetched.
void PatchStore::finishInstall(const JsonReader& journal) {
  for (const JsonReader& file : journal["fetched"].items()) {
    const std::string filePath = file["filePath"].text();
    if (isFile(file["from"].text())) {
      install(file["from"].text(), filePath);
    } else if (unzippedTwin(filePath) && isFile(documents_ / filePath)) {
      unzip(requirePlace(documents_, filePath));
    }
  }
  updateList(journal["tag"].text(), journal["files"].list([](const JsonReader& file) {
    return PatchFile{file["filePath"].text(), file["md5"].text()};
  }));
}

void PatchStore::readLists() {
  downloadedFileLists_.clear();
  for (const std::string& name : getDownloadedFilePaths()) {
    if (const auto list = readList(documents_ / name, ListForm::listOrRecord)) {
      downloadedFileLists_[name] = *list;
    } else {
      log::print("WARNING: jsonが壊れているのでcleanの対象からスキップし、ファイルを消します",
                 name);
      std::error_code ignored;
      fs::remove(documents_ / name, ignored);
    }
  }
}

std::vector<std::string> PatchStore::getDownloadedFilePaths(std::string_view pattern) const {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(documents_, ignored)) {
    const std::string name = entry.path().filename();
    if (name.find(LIST_FILE_MARK) != name.npos && name.find(pattern) != name.npos &&
        name.ends_with(".json")) {
      names.push_back(name);
    }
  }
  return names;
}

bool PatchStore::isUpToDate(const PatchFile& file) const {
  const Path place = documents_ / file.filePath;
  if (!isFile(place)) {
    return false;
  }
  if (isJsonText(file.filePath)) {
    // Equal bytes are the bytes that were found well formed when they were fetched.
    const std::string digest = md5OfFile(place).value_or("");
    if (digest != file.md5) {
      log::print(WARNING, file.filePath, digest, file.md5);
    }
    return digest == file.md5;
  }
  if (const auto recorded = md5sums_.find(file.filePath);
      recorded == md5sums_.end() || recorded->second != file.md5) {
    return false;
  }
  const auto twin = unzippedTwin(file.filePath);
  if (twin && isJsonText(*twin) &&
      !isWellFormed(*twin, readFile(documents_ / *twin).value_or(""))) {
    log::print(WARNING, "zipは存在しましたが、解凍後のファイルが壊れていました", file.filePath);
    return false;
  }
  return true;
}

void PatchStore::install(const Path& fetched, const std::string& filePath) {
  const Path place = requirePlace(documents_, filePath);
  std::error_code error;
  fs::create_directories(place.parent_path(), error);
  fs::rename(fetched, place, error);
  if (error) {
    throw Error(error.message());
  }
  try {
    if (unzippedTwin(filePath)) {
      unzip(place);
    }
  } catch (const Error&) {
    remove(filePath);
    throw;
  }
}

void PatchStore::unzip(const Path& zip) {
  const std::vector<ZipEntry> entries = readZip(zip);
  // All are checked before any is written.
  for (const ZipEntry& entry : entries) {
    requirePlace(documents_, entry.path);
    if (!isWellFormed(entry.path, entry.contents)) {
      throw Error(fmt::format("json decode failed: {:.1000}", entry.contents));
    }
  }
  for (const ZipEntry& entry : entries) {
    if (!writeFile(documents_ / entry.path, entry.contents)) {
      throw Error("cannot write " + entry.path);
    }
  }
}

void PatchStore::updateList(const std::string& tag, const FileList& files) {
  const std::string name = listFileOf(tag);
  std::vector<std::string> paths;
  db_.transaction([&] {
    for (const PatchFile& file : files) {
      paths.push_back(file.filePath);
      if (std::exchange(md5sums_[file.filePath], file.md5) != file.md5) {
        db_.run("INSERT OR REPLACE INTO downloaded_files VALUES (?, ?)", {file.filePath, file.md5});
      }
    }
    std::vector<std::string> previous = std::exchange(downloadedFileLists_[name], paths);
    // A zip that leaves the list stays while any list names its unzipped twin.
    const std::set<std::string> named = namedPaths();
    std::erase_if(previous, [&](const std::string& path) {
      const auto twin = unzippedTwin(path);
      return twin && named.contains(*twin);
    });
    removeUnnamed(previous);
  });
  log::print("Update:", name);
  if (!writeFile(documents_ / name, Json(paths).dump(2))) {
    log::print(WARNING, "cannot write", name);
  }
}

std::vector<std::string> PatchStore::clean(const std::vector<std::string>& folders) {
  log::print("ScriptDownloader.clean 開始");
  std::set<std::string> found;
  for (const std::string& folder : folders) {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(documents_ / folder, ignored)) {
      if (entry.is_regular_file(ignored)) {
        found.insert(entry.path().lexically_relative(documents_));
      }
    }
  }

  // A list may have changed on the disk since the start, or have been written by another run.
  readLists();
  const std::set<std::string> named = namedPaths();
  std::vector<std::string> deleted;
  db_.transaction([&] {
    for (const std::string& path : found) {
      if (!named.contains(path) && remove(path)) {
        log::print("Clean:", path);
        deleted.push_back(path);
      }
    }
  });
  log::print("ScriptDownloader.clean 終了");
  return deleted;
}

void PatchStore::deleteTag(const std::string& tag) {
  const std::string name = listFileOf(tag);
  const auto paths = readList(documents_ / name, ListForm::listOnly);
  if (!paths) {
    return;
  }
  downloadedFileLists_.erase(name);
  db_.transaction([&] { removeUnnamed(*paths); });
  log::print("Delete:", name);
  std::error_code ignored;
  fs::remove(documents_ / name, ignored);
}

/// A zip names its twin too.
std::set<std::string> PatchStore::namedPaths() const {
  std::set<std::string> named;
  for (const auto& [name, paths] : downloadedFileLists_) {
    for (const std::string& path : paths) {
      named.insert({path, unzippedTwin(path).value_or(path)});
    }
  }
  return named;
}

void PatchStore::removeUnnamed(const std::vector<std::string>& paths) {
  const std::set<std::string> named = namedPaths();
  for (const std::string& listed : paths) {
    for (const std::string& path : std::set{listed, unzippedTwin(listed).value_or(listed)}) {
      if (!named.contains(path)) {
        log::print("Delete:", path);
        remove(path);
      }
    }
  }
}

bool PatchStore::remove(const std::string& path) {
  md5sums_.erase(path);
  db_.run("DELETE FROM downloaded_files WHERE file = ?", {path});
  const auto place = placeOfPatchFile(documents_, path);
  std::error_code ignored;
  return place && fs::remove(*place, ignored);
}

}  // namespace zq
