// What the scenes of the four kinds of part are given, and what they answer.
#pragma once

#include "core/callback.hpp"
#include "model/part_start.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct PartResult {
  bool isCleared = false;
  std::string partId;
};

struct PartSceneParams {
  static PartSceneParams fromTexts(SceneTexts texts) {
    return {texts["partId"], texts["episodeId"], texts["isStartOver"] == "true"};
  }

  /// The part must be one of the episode's, and of the scene's kind.
  static bool canOpen(const std::string& scene, const SceneTexts& texts, PlayerState& player);

  PartStart start() const { return {episodeId, partId, isStartOver}; }

  std::string partId;
  std::string episodeId;
  /// Starts from the beginning, whatever the part has saved.
  bool isStartOver = false;
  /// The part is won. One that is lost or given up leaves by one of the other two.
  Callback<const PartResult&> onComplete;
  /// The player wants to leave: asks, then goes to chapter select.
  Callback<> onBack;
  /// Goes to chapter select at once.
  Callback<> onForceBack;
};

inline constexpr SceneId<PartSceneParams> STORY_SCENE{"scene.story"};
inline constexpr SceneId<PartSceneParams> SURVEY_SCENE{"scene.survey"};
inline constexpr SceneId<PartSceneParams> QUESTION_SCENE{"scene.question"};
inline constexpr SceneId<PartSceneParams> JUDGE_SCENE{"scene.judge"};

}  // namespace zq
