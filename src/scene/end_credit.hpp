// What follows an ending: its title, the credits, the card and the questionnaire.
#pragma once

#include "model/chapter.hpp"
#include "model/episode.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct EndCreditParams {
  /// Data names the part by its id alone.
  static EndCreditParams fromTexts(const SceneTexts& texts) {
    return {.part = {.partId = maybeText(texts, "partId").value_or("")},
            .episodeId = maybeText(texts, "episodeId").value_or(MAIN_EPISODE)};
  }
  /// The part must be one of the episode's endings.
  static bool canOpen(const std::string& scene, const SceneTexts& texts, PlayerState& player);

  Part part;
  std::string episodeId = MAIN_EPISODE;
};

inline constexpr SceneId<EndCreditParams> END_CREDIT_SCENE{"scene.end_credit"};

void defineEndCreditScene(class Game& game);

}  // namespace zq
