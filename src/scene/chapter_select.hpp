// The chapters of the current episode, and the door to each of their parts.
#pragma once

#include <optional>
#include <string>

#include "scene/scene_id.hpp"

namespace zq {

/// The episode shown is always the one that the user played last. The first of the three ways to
/// open a part list that is given wins.
struct ChapterSelectParams {
  static ChapterSelectParams fromTexts(const SceneTexts& texts) {
    return {maybeText(texts, "partIdToScroll"), isTrue(texts, "showLastPlayedPart"),
            maybeText(texts, "selectedChapterId"), isTrue(texts, "showRecoveryPopup")};
  }

  std::optional<std::string> partIdToScroll;
  bool showLastPlayedPart = false;
  std::optional<std::string> selectedChapterId;
  bool showRecoveryPopup = false;
};

inline constexpr SceneId<ChapterSelectParams> CHAPTER_SELECT_SCENE{"scene.chapter_select"};

void defineChapterSelectScene(class Game& game);

}  // namespace zq
