// The ad settings file of one store: networks, their units, and the units of each placement.
#pragma once

#include <map>
#include <vector>

#include "util/ads/ad_plugin.hpp"

namespace zq {

struct AdNetworkEntry {
  std::string name;
  JsonReader initArgs;
};

/// The three argument lists are in the network's own form.
struct AdResourceEntry {
  std::string id;
  AdType adType;
  std::string adNetworkName;
  JsonReader baseArgs;
  JsonReader loadArgs;
  JsonReader showArgs;
};

struct AdCandidate {
  std::string id;
  int rate = 0;
};

struct AdPlacement {
  std::vector<AdCandidate> distribution;
  /// The candidates are tried in list order, whatever their rates.
  bool isOrdered = false;
};

struct AdSettings {
  static AdSettings read(const JsonReader& json);
  static std::string pathFor(bool isAndroid, bool isDebug);

  std::vector<AdNetworkEntry> adNetworks;
  std::vector<AdResourceEntry> resources;
  std::map<std::string, AdPlacement> placements;
};

/// Absent when the list is empty.
JsonReader firstArg(const JsonReader& args);

}  // namespace zq
