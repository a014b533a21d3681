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
  /// It asks about a story that must exist.
  static bool canOpen(const std::string& scene, const SceneTexts& texts, PlayerState& player);

  CharacterStory charaStory;
  Callback<> onComplete;
};

inline constexpr SceneId<KizunaQuestionnaireParams> KIZUNA_QUESTIONNAIRE_SCENE{
    "scene.kizuna_questionnaire"};

void defineKizunaQuestionnaireScene(class Game& game);

}  // namespace zq
