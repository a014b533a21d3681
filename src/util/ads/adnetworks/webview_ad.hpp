// Ads that are plain HTML pages: downloaded to a file and shown in a web view.
#pragma once

#include "core/files.hpp"
#include "util/ads/ad_network.hpp"

namespace zq {

class Group;
class Http;
class System;

struct WebviewAdEnvironment {
  /// Holds the web views; its origin is the canvas's top-left corner.
  Group& layer;
  Http& http;
  System& system;
  /// Serves the blank page, and the ad pages whose addresses are relative.
  std::string adHostUrl;
  Path documents;
  Path temporary;
  bool isSimulator = false;
};

std::unique_ptr<AdNetwork> makeWebviewAd(const WebviewAdEnvironment& environment);

}  // namespace zq
