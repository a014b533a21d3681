// The black scene through which the game passes between two scenes, or back into the same one.
#pragma once

#include "core/callback.hpp"
#include "core/time.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct EmptyParams {
  /// Data gives the time in milliseconds.
  static EmptyParams fromTexts(const SceneTexts& texts) {
    return {.time = Duration(parseInteger(maybeText(texts, "time").value_or("")).value_or(0))};
  }
  /// From data it would lead nowhere: it stays black until the game that opened it moves on.
  static bool canOpen(const std::string&, const SceneTexts&, PlayerState&) { return false; }

  /// How long it stays black before `onComplete`.
  Duration time{};
  Callback<> onComplete;
};

inline constexpr SceneId<EmptyParams> EMPTY_SCENE{"scene.empty"};

void defineEmptyScene(class Game& game);

}  // namespace zq
