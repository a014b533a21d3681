// What every ad network offers the game, whatever its plugin's protocol.
#pragma once

#include <map>
#include <memory>

#include "core/geometry.hpp"
#include "core/signal.hpp"
#include "util/ads/ad_settings.hpp"

namespace zq {

class AdNetwork;

struct AdLoadListeners {
  Callback<> onSuccess;
  Callback<> onFailure;
};

struct AdShowListeners {
  Callback<> onShown;
  Callback<> onHidden;
  Callback<> onFailure;
};

/// Where and how a placement wants its ad. Each network takes what it understands.
struct AdOptions {
  std::optional<Duration> fadeTime;
  /// From the centre of the content area.
  std::optional<Vec2> position;
  bool forceBottom = false;
  /// On the canvas.
  std::optional<Box> area;
};

/// One ad unit of one network.
class AdResource : public AdResourceEntry {
public:
  AdResource(AdResourceEntry entry, AdNetwork& network)
      : AdResourceEntry(std::move(entry)), adNetwork(network) {}
  virtual ~AdResource() = default;

  /// The network may report at once, later or never.
  virtual void load(AdLoadListeners) {}
  virtual bool isLoaded() = 0;
  /// Fails at once when the unit is not loaded.
  virtual void show(AdShowListeners listeners, const AdOptions& options = {});
  /// Only some networks can take some kinds down.
  virtual void hide(const AdOptions& = {}) {}

  AdNetwork& adNetwork;
  AdLoadListeners loadListeners;
  AdShowListeners showListeners;
  bool isRewarded = false;
  /// The network loads the unit by itself, so the loading queue never takes it.
  bool isAutoLoad = false;
  int loadFailureCount = 0;
  /// The unit has been used up and wants loading again.
  Signal<> onHidden;

protected:
  /// Puts the loaded unit on screen.
  virtual void present(const AdOptions& options) = 0;

  /// The first record of an argument list with the keys of `extra` and of the options laid over it.
  static JsonReader mergeArgs(const JsonReader& args, const Json& extra, const AdOptions& options);
};

/// The wrapper of one network: it starts the plugin, owns the units and routes reports to them.
class AdNetwork {
public:
  using OnStarted = Callback<const std::string&>;

  explicit AdNetwork(std::string name) : name(std::move(name)) {}
  virtual ~AdNetwork() = default;

  /// Starts the network once; `onStarted` gets its name when it is ready.
  void init(OnStarted onStarted, const JsonReader& initArgs);
  /// A second unit under the same key is not made: the answer is the first.
  AdResource& createResource(const AdResourceEntry& entry);

  bool isInitialized() const { return isInitialized_; }

  const std::string name;

protected:
  virtual void start(const JsonReader& initArgs) = 0;
  virtual std::unique_ptr<AdResource> makeResource(const AdResourceEntry& entry) = 0;
  /// One unit of each kind, unless the network says otherwise.
  virtual std::string keyOf(const AdResourceEntry& entry) const { return nameOf(entry.adType); }

  AdResource* findResource(const std::string& key) const;
  void announceStarted() const { onStarted_(name); }

  std::map<std::string, std::unique_ptr<AdResource>> resources_;
  bool isInitialized_ = false;

private:
  OnStarted onStarted_;
};

}  // namespace zq
