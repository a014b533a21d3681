// How one scene names another.
#pragma once

#include <map>
#include <string>

namespace zq {

struct NoParams {};

/// Parameters that come from data, such as an announcement's. A scene that takes them gives its own
/// a `fromTexts`; any other starts with its defaults.
using SceneTexts = std::map<std::string, std::string>;

/// A scene's id together with the type of its parameters. Both are declared in the scene's own
/// header; its class stays private to its source file.
template <class SceneParams = NoParams>
struct SceneId {
  using Params = SceneParams;
  const char* name;
};

}  // namespace zq
