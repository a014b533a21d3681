// Where on the screen each placement's ad stands.
#pragma once

#include "util/ads/ad_network.hpp"

namespace zq {

inline constexpr const char* FOOTER_PLACEMENT = "footer_center";

AdOptions showOptionsFor(const std::string& placement, const AdResource& ad);
AdOptions hideOptionsFor(const std::string& placement, const AdResource& ad);

}  // namespace zq
