// The overlay that asks what the player thought of a bond story.
#pragma once

#include "core/callback.hpp"
#include "model/character_story.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct KizunaQuestionnaireParams {
  CharacterStory charaStory;
  Callback<> onComplete;
};

inline constexpr SceneId<KizunaQuestionnaireParams> KIZUNA_QUESTIONNAIRE_SCENE{
    "scene.kizuna_questionnaire"};

void defineKizunaQuestionnaireScene(class Game& game);

}  // namespace zq
