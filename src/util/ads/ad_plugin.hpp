// The one interface behind which every ad network's plugin stands.
#pragma once

#include <optional>
#include <string>

#include "core/callback.hpp"
#include "core/json.hpp"

namespace zq {

enum class AdType { banner, interstitial, rewardedVideo, nativeAd, rectangle, webview };

/// The name that the settings and the plugins use.
std::string nameOf(AdType type);
std::optional<AdType> parseAdType(std::string_view name);

constexpr bool isFullScreen(AdType type) {
  return type == AdType::interstitial || type == AdType::rewardedVideo;
}

/// A report of a plugin. Each network has its own phases and its own way to name the unit.
struct AdEvent {
  std::string phase;
  std::string type;
  std::string unitId;
  /// JSON text.
  std::string data;
  bool isError = false;
};

using AdListener = Callback<const AdEvent&>;

/// What a call to a plugin is about.
struct AdUnit {
  AdType type;
  /// The unit, placement or scene id, where the network has more than one unit of a type.
  std::string id;
  /// In the network's own form.
  JsonReader args;
};

/// As it stands, this is the substitute for a plugin that the build lacks: it never fills.
class AdPlugin {
public:
  virtual ~AdPlugin() = default;

  virtual void init(AdListener, const JsonReader& /*args*/) {}
  /// For networks that report each unit to a listener of its own.
  virtual void registerUnit(const AdUnit&, AdListener) {}
  virtual void load(const AdUnit&) {}
  virtual bool isLoaded(const AdUnit&) { return false; }
  virtual void show(const AdUnit&) {}
  virtual void hide(const AdUnit&) {}
};

}  // namespace zq
