// The club's journal: each character's stories, costumes and stills.
#pragma once

#include <optional>
#include <string>

#include "core/callback.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct JournalParams {
  static JournalParams fromTexts(SceneTexts texts);

  /// Opens the page of this character at once.
  std::optional<std::string> characterId;
  Callback<> onBack;
};

inline constexpr SceneId<JournalParams> JOURNAL_SCENE{"scene.club_room.journal"};

void defineJournalScene(class Game& game);

}  // namespace zq
