// The overlay that asks what the player thought of a bond story.
#pragma once

#include "core/callback.hpp"
#include "model/character_story.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct KizunaQuestionnaireParams {
  /// Data names the story by its id alone.
  static KizunaQuestionnaireParams fromTexts(const SceneTexts& texts) {
    return {{.characterStoryId = maybeText(texts, "characterStoryId").value_or("")}};
  }

  CharacterStory charaStory;
  Callback<> onComplete;
};

inline constexpr SceneId<KizunaQuestionnaireParams> KIZUNA_QUESTIONNAIRE_SCENE{
    "scene.kizuna_questionnaire"};

void defineKizunaQuestionnaireScene(class Game& game);

}  // namespace zq
