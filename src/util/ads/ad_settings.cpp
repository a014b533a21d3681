/*
 * Reads the ad settings from JSON into plain structs and names the file they come from. Units are
 * grouped by kind there, so a unit's type is taken from the key of its group and not from its own
 * entry.
 */
#include "util/ads/ad_settings.hpp"

#include <fmt/format.h>

namespace zq {
namespace {

AdNetworkEntry readNetwork(const JsonReader& json) {
  return {json["name"].text(), json["initArgs"]};
}

AdResourceEntry readResource(const JsonReader& json, AdType type) {
  return {.id = json["id"].text(),
          .adType = type,
          .adNetworkName = json["adNetworkName"].text(),
          .baseArgs = json["baseArgs"],
          .loadArgs = json["loadArgs"],
          .showArgs = json["showArgs"]};
}

AdCandidate readCandidate(const JsonReader& json) {
  // A negative rate is raised to 0, because the selector adds the rates up and subtracts them one
  // by one, and a negative share would upset both.
  return {json["id"].text(), std::max(0, json["rate"].integer(0))};
}

}  // namespace

AdSettings AdSettings::read(const JsonReader& json) {
  AdSettings settings{.adNetworks = json["adNetworks"].list(readNetwork)};
  for (const auto& [kind, entries] : json["resources"].members()) {
    const std::optional<AdType> type = parseAdType(kind);
    if (!type) {
      // The loop below reads *type, so this relies on refuse not returning.
      entries.refuse("is no kind of ad");
    }
    for (const JsonReader& entry : entries.items()) {
      settings.resources.push_back(readResource(entry, *type));
    }
  }
  for (const auto& [name, placement] : json["placements"].members()) {
    // Only the exact text "desc" makes a placement ordered. Nothing is sorted here: the candidates
    // stay as the file lists them.
    settings.placements[name] = {placement["distribution"].list(readCandidate),
                                 placement["order"].text("") == "desc"};
  }
  return settings;
}

std::string AdSettings::pathFor(bool isAndroid, bool isDebug) {
  // An Android debug build gets json/ads/ja_google_play_test.json, and a release build for the
  // other store gets json/ads/ja_app_store.json.
  return fmt::format("json/ads/ja_{}{}.json", isAndroid ? "google_play" : "app_store",
                     isDebug ? "_test" : "");
}

JsonReader firstArg(const JsonReader& args) {
  const std::vector<JsonReader> items = args.items();
  return items.empty() ? JsonReader() : items.front();
}

}  // namespace zq
