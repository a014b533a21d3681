// The cast, the synopsis and the stills of one bond story.
#pragma once

#include "model/character_story.hpp"
#include "model/still.hpp"
#include "view/club_room/detail_popup.hpp"

namespace zq {

class Characters;
struct CharacterLog;

class StoryDetail : public DetailPopup {
public:
  explicit StoryDetail(Ui& ui) : DetailPopup(ui, {.title = ui.tr("詳細"), .hideTableView = true}) {}

  /// `log` is that of the story's character.
  void show(const CharacterStory& story, const Characters& characters, const Stills& stills,
            const CharacterLog& log);

private:
  View& content_ = fg.addGroup(-480, 0);
};

}  // namespace zq
