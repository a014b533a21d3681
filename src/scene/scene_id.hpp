// How one scene names another.
#pragma once

namespace zq {

struct NoParams {};

/// A scene's id together with the type of its parameters. Both are declared in the scene's own
/// header; its class stays private to its source file.
template <class SceneParams = NoParams>
struct SceneId {
  using Params = SceneParams;
  const char* name;
};

}  // namespace zq
