/*
 * Opens a bond story and lays out beforehand, as a chain of callbacks, what follows it: new stills
 * are granted and shown, then comes the questionnaire, then the journal. Leaving the story early
 * goes straight to the journal and grants nothing. The callbacks run after readCharacterStory has
 * returned, so they hold copies of the story instead of the caller's reference.
 */
#include "scene/club_room/story_reading.hpp"

#include "model/character_log.hpp"
#include "model/episode.hpp"
#include "model/still.hpp"
#include "scene/club_room/journal.hpp"
#include "scene/game.hpp"
#include "scene/kizuna_questionnaire.hpp"
#include "scene/part_scene.hpp"
#include "scene/reward_receive_popup.hpp"
#include "util/audio_manager.hpp"

namespace zq {
namespace {

/// Answers the ids of those that are new.
std::vector<std::string> grantStills(Game& game, const CharacterStory& story) {
  const Stills stills = Stills::load(game.files);
  CharacterLogs& logs = game.player.characterLogs();
  std::vector<std::string> granted;
  for (const std::string& id : story.stillIds) {
    // An id without a still in the files is skipped, and so is one already owned. Reading a story
    // again therefore grants nothing, and the popup is left out.
    if (stills.findById(id) && !logs.isOwnStill(story.characterId, id)) {
      logs.addStill(story.characterId, id);
      granted.push_back(id);
    }
  }
  return granted;
}

}  // namespace

void readCharacterStory(Game& game, const CharacterStory& story) {
  // Remembers the music now, before the story scene can change it, so that the journal gets it
  // back.
  const auto backToJournal = [&game, id = story.characterId,
                              bgm = game.ui.bgm.currentAudioSource()] {
    game.gotoScene2(JOURNAL_SCENE, {.characterId = id});
    game.ui.bgm.play(bgm);
  };
  const auto askOpinion = [&game, story, backToJournal] {
    game.showOverlay(KIZUNA_QUESTIONNAIRE_SCENE, {story, backToJournal});
  };
  const auto onComplete = [&game, story, askOpinion] {
    if (const auto stillIds = grantStills(game, story); stillIds.empty()) {
      askOpinion();
    } else {
      game.showOverlay(REWARD_RECEIVE_POPUP_SCENE,
                       {.stillIds = stillIds, .onComplete = askOpinion});
    }
  };
  game.gotoScene2(STORY_SCENE, {.partId = story.partId,
                                .episodeId = MAIN_EPISODE,
                                .onComplete = onComplete,
                                .onBack = backToJournal});
}

}  // namespace zq
