/*
 * Converts ad kinds to their names and back through one table.
 */
#include "util/ads/ad_plugin.hpp"

#include <array>

namespace zq {
namespace {

// Must keep the order of AdType, whose value is the index: rectangle is 4, and entry 4 is
// "rectangle". A new kind needs its name at the same place.
constexpr std::array<std::string_view, 6> TYPE_NAMES = {"banner",   "interstitial", "rewardedVideo",
                                                        "nativeAd", "rectangle",    "webview"};

}  // namespace

std::string nameOf(AdType type) {
  return std::string(TYPE_NAMES[static_cast<size_t>(type)]);
}

std::optional<AdType> parseAdType(std::string_view name) {
  const auto* found = std::ranges::find(TYPE_NAMES, name);
  return found == TYPE_NAMES.end() ? std::nullopt
                                   : std::optional(static_cast<AdType>(found - TYPE_NAMES.begin()));
}

}  // namespace zq
