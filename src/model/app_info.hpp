// The installed patch version, and the server's word on whether this client may go on.
#pragma once

#include <string>

#include "core/signal.hpp"

namespace zq {

class FileLoader;
struct Services;

/// Read afresh, a patched copy first; empty when there is none.
std::string getPatchVer(const FileLoader& files);

class AppInfo {
public:
  // The three codes that block the game.
  static constexpr char ERR_OLD_APP[] = "アプリのバージョンが古いです";
  static constexpr char ERR_OLD_PATCH[] = "パッチのバージョンが古いです";
  static constexpr char ERR_MAINTENANCE[] = "メンテナンス中です";

  explicit AppInfo(const Services& services);

  /// Asks the server, unless it is being asked already.
  void validate();
  /// Takes the error code of any reply. The first blocking one raises the notice.
  void showModal(const std::string& errorCode);
  /// From the notice to the end of the run.
  bool isShown() const { return isShown_; }

  /// The notice for this code is to cover the game.
  Signal<const std::string&> blocked;

private:
  const Services& services_;
  bool isShown_ = false;
  bool isLoading_ = false;
  Scope scope_;
};

}  // namespace zq
