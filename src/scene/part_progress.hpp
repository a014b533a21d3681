// The overlay before every part: it celebrates the part just won and charges for the next.
#pragma once

#include "core/callback.hpp"
#include "model/episode.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct Part;

/// It ends in one of the two callbacks, after it has hidden.
struct PartProgressParams {
  /// Data can name no part: the first of the prologue stands in.
  static PartProgressParams fromTexts(const SceneTexts& texts) {
    return {.isCleared = isTrue(texts, "isCleared"),
            .isPartSelect = isTrue(texts, "isPartSelect"),
            .episodeId = maybeText(texts, "episodeId").value_or(MAIN_EPISODE)};
  }
  /// Only the way between parts opens it, with the parts it leads from and to.
  static bool canOpen(const std::string&, const SceneTexts&, PlayerState&) { return false; }

  /// Opened right after `currentPart` was won.
  bool isCleared = false;
  /// From the part list, both are the tapped part.
  const Part* currentPart = nullptr;
  const Part* nextPart = nullptr;
  bool isPartSelect = false;
  std::string episodeId = MAIN_EPISODE;
  Callback<> onGotoPart;
  Callback<> onFailureGotoPart;
};

inline constexpr SceneId<PartProgressParams> PART_PROGRESS_SCENE{"scene.part_progress"};

void definePartProgressScene(class Game& game);

}  // namespace zq
