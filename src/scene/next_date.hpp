// The screen between two chapters: who is left, and an offer to share.
#pragma once

#include "core/callback.hpp"
#include "model/episode.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct NextDateParams {
  static NextDateParams fromTexts(const SceneTexts& texts) {
    return {maybeText(texts, "episodeId").value_or(MAIN_EPISODE),
            maybeText(texts, "chapterId").value_or(""), maybeText(texts, "partId").value_or("")};
  }

  std::string episodeId = MAIN_EPISODE;
  /// The chapter that has ended, and its last part.
  std::string chapterId;
  std::string partId;
  Callback<> onComplete;
};

inline constexpr SceneId<NextDateParams> NEXT_DATE_SCENE{"scene.next_date"};

void defineNextDateScene(class Game& game);

}  // namespace zq
