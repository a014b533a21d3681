// The patch files installed in the documents folder, and the records kept of them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/files.hpp"
#include "core/json.hpp"

namespace zq {

class Database;

/// An entry of a patch's file list.
struct PatchFile {
  std::string filePath;
  std::string md5;
};

using FileList = std::vector<PatchFile>;

/// A file fetched for a patch, and the path that it is installed at.
struct FetchedFile {
  Path fetched;
  std::string filePath;
};

/// Each download tag has a list file that names what it installed, and a table holds each file's
/// digest. Nothing outside the patchable paths is ever written or deleted. A patch is installed
/// whole: a journal written before its first file moves lets the next start finish an install that
/// was cut off.
class PatchStore {
public:
  /// Forgets the digests of files that have gone, deletes broken list files, and finishes an
  /// install that was cut off.
  PatchStore(Path documents, Database& db);

  bool isUpToDate(const PatchFile& file) const;
  /// Moves a fetched file into place and unpacks a zip. Throws an `Error` with the reason.
  void install(const Path& fetched, const std::string& filePath);
  /// Records what the tag now consists of, and deletes what no tag names any more.
  void updateList(const std::string& tag, const FileList& files);
  /// Installs every fetched file, then records the tag's list. Throws an `Error` with the reason.
  void installPatch(const std::string& tag, const FileList& files,
                    const std::vector<FetchedFile>& fetched);

  /// Deletes every file under the folders that no list file on the disk names, and answers their
  /// paths. Broken list files are deleted first.
  std::vector<std::string> clean(const std::vector<std::string>& folders);
  /// Deletes the tag's files, but for those that another tag names, and its list.
  void deleteTag(const std::string& tag);
  /// The names of the list files that contain the text.
  std::vector<std::string> getDownloadedFilePaths(std::string_view pattern = "") const;

private:
  void readLists();
  void finishInstall(const JsonReader& journal);
  void unzip(const Path& zip);
  std::set<std::string> namedPaths() const;
  void removeUnnamed(const std::vector<std::string>& paths);
  bool remove(const std::string& path);

  Path documents_;
  Database& db_;
  std::map<std::string, std::string> md5sums_;
  /// By the name of the list file.
  std::map<std::string, std::vector<std::string>> downloadedFileLists_;
};

}  // namespace zq
