/*
 * Answers GET requests from the patch folder: the channel is cut off the path, then one patch is
 * listed with MD5 sums or a single file is looked up. Names from a request pass realPathInside
 * before a file is served. The folder is read anew each time.
 */
#include "server/resource_server.hpp"

#include <set>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "core/digest.hpp"
#include "core/text.hpp"

namespace zq::server {

namespace {

namespace fs = std::filesystem;

std::string withoutChannel(const std::string& path) {
  const std::vector<std::string> parts = split(path, "/");
  // "/v2/p/c/a/b.json" splits into "", "v2", "p", "c", "a", "b.json" and leaves "a/b.json". Other
  // paths lose just the empty part before their leading slash.
  const long skipped = parts.size() > 4 && parts[1] == "v2" ? 4 : 1;
  return fmt::to_string(fmt::join(parts.begin() + skipped, parts.end(), "/"));
}

/// No link on the way may lead out of the folder.
std::optional<Path> realPathInside(const Path& folder, std::string_view relative) {
  std::error_code error;
  const Path root = fs::canonical(folder, error);
  const auto path = error ? std::nullopt : pathInside(root, relative);
  // A path that canonical changes went through a link and is turned down; a missing one fails here
  // too.
  return path && fs::canonical(*path, error) == *path ? path : std::nullopt;
}

Response listFiles(const Path& patchesDir, const std::string& patch) {
  const auto folder = realPathInside(patchesDir, patch);
  refuseUnless(folder && fs::is_directory(*folder), 404, "not-found");
  std::set<Path> files;
  for (const auto& entry : fs::recursive_directory_iterator(*folder)) {
    // is_regular_file follows links, hence the second test.
    if (entry.is_regular_file() && !entry.is_symlink()) {
      files.insert(entry.path());
    }
  }
  Json list = Json::array();
  for (const Path& file : files) {
    list.push_back(
        {{"filePath", file.lexically_relative(*folder)}, {"md5", md5OfFile(file).value_or("")}});
  }
  return list;
}

Response sendFile(const Path& patchesDir, const std::string& path) {
  std::error_code ignored;
  // The set is tried in string order and the first match is served: "1.0/a.json", then
  // "2.0/a.json", then "a.json".
  std::set<std::string> places{path};
  for (const auto& patch : fs::directory_iterator(patchesDir, ignored)) {
    places.insert(patch.path().filename().string() + "/" + path);
  }
  for (const std::string& place : places) {
    if (const auto file = realPathInside(patchesDir, place); file && isFile(*file)) {
      const bool isText = path.ends_with(".json") || path.ends_with(".module");
      return Response::sendFile(*file, isText ? "application/json" : "application/octet-stream");
    }
  }
  return Refusal{404, "not-found"};
}

}  // namespace

Response serveResource(const Path& patchesDir, const Request& request) {
  refuseUnless(request.method == "GET" && request.path.starts_with('/'), 400, "bad-request");
  const std::string path = withoutChannel(request.path);
  return path == "filelist.php" ? listFiles(patchesDir, request.text("patchVer"))
                                : sendFile(patchesDir, path);
}

}  // namespace zq::server
