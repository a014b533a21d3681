// The screens of an investigation: its entry, its map and its rooms.
#pragma once

#include <memory>

#include "scene/part_scene.hpp"

namespace zq {

class Game;
class SurveyActor;
struct Room;

/// What the map and the rooms hand to one another. The actor lives as long as any copy.
struct SurveyParams {
  /// The same visit, on its way to a room or, without one, to the map.
  SurveyParams to(const Room* nextRoom) const { return {part, actor, nextRoom}; }

  /// Only the investigation that is running opens them, with its actor.
  static bool canOpen(const std::string&, const SceneTexts&, PlayerState&) { return false; }

  PartSceneParams part;
  std::shared_ptr<SurveyActor> actor;
  const Room* room = nullptr;
  /// On coming back from the shop: what the player had left for it.
  bool showAd = false;
  bool showHintPopup = false;
};

inline constexpr SceneId<SurveyParams> SURVEY_MAP_SCENE{"scene.survey_map"};
inline constexpr SceneId<SurveyParams> SURVEY_ROOM_SCENE{"scene.survey_room"};

/// Lays the character's permanent bond over the map of `map`, to which its back button returns,
/// also after a detour to a shop. `visit` owns the notice if there is none.
void showCharaDetailPage(Game& game, class Scope& visit, const struct Character& chara,
                         SurveyParams map);

void defineSurveyScene(Game& game);
void defineSurveyMapScene(Game& game);
void defineSurveyRoomScene(Game& game);

}  // namespace zq
