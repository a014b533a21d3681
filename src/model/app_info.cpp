/*
 * Keeps one validation request in flight at a time and turns the first blocking error code of the
 * run into a `blocked` signal.
 */
#include "model/app_info.hpp"

#include "core/text.hpp"
#include "extension/network.hpp"
#include "model/player_state.hpp"
#include "util/patcher/file_loader.hpp"

namespace zq {

std::string getPatchVer(const FileLoader& files) {
  return trim(files.load("patch_version.txt").value_or(""));
}

AppInfo::AppInfo(const Services& services) : services_(services), scope_(services.scheduler) {}

void AppInfo::validate() {
  // `exchange` sets the flag and yields its old value, so a call made before the reply ends here.
  if (std::exchange(isLoading_, true)) {
    return;
  }
  services_.network.tryPost(scope_, "/patchValidation", {}, [this](const Reply& reply) {
    isLoading_ = false;
    showModal(reply.errorCode());
  });
}

void AppInfo::showModal(const std::string& errorCode) {
  const bool isBlocking =
      errorCode == ERR_OLD_APP || errorCode == ERR_OLD_PATCH || errorCode == ERR_MAINTENANCE;
  if (isBlocking && !std::exchange(isShown_, true)) {
    blocked.emit(errorCode);
  }
}

}  // namespace zq
