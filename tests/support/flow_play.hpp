// What the play tests of the road between parts share.
#pragma once

#include "model/game_progress.hpp"
#include "model/user.hpp"
#include "scene/chapter_select.hpp"
#include "scene/container_scene.hpp"
#include "scene/part_changer.hpp"
#include "scene/part_scene.hpp"
#include "support/driver.hpp"
#include "util/analytics.hpp"

namespace zq {

/// Stands in for the four kinds of part, so that a test of the road need not play one.
class StandInPart : public ContainerScene<PartSceneParams> {
public:
  explicit StandInPart(Game& game) : ContainerScene(game) {
    container.addText("win", {.x = -600}).setOnTap([this] { win(); });
    container.addText("leave", {.x = 590}).setOnTap([this] { params.onBack(); });
  }

private:
  void willShow() override {
    label_.setText((params.isStartOver ? "starts " : "continues ") + params.partId);
  }

  void win() {
    player.gameProgress(params.episodeId).setIsPartCleared(params.partId);
    params.onComplete({.isCleared = true, .partId = params.partId});
  }

  TapFilter& background_ = container.add<TapFilter>({.color = 0.2});
  Text& label_ = container.addText("", {.y = -330});
};

class FlowPlay : public Play {
protected:
  /// Launches, or launches again, on the black scene.
  void start() {
    startAt("scene.empty");
    for (const auto id : {STORY_SCENE, SURVEY_SCENE, QUESTION_SCENE, JUDGE_SCENE}) {
      defineScene<StandInPart>(game(), id);
    }
    game().analytics.eventSent.connect(
        game().scope, [this](const std::string& id, const auto&) { events.push_back(id); });
  }

  void openChapterSelect(ChapterSelectParams params = {}) {
    game().gotoScene2(CHAPTER_SELECT_SCENE, std::move(params));
    waitForScene(CHAPTER_SELECT_SCENE.name);
  }

  /// Starts a part through the router and wins it.
  void win(const std::string& partId, const std::string& episodeId = "main") {
    game().partChanger().gotoPart(*player().chapters(episodeId).getPartByPartId(partId), episodeId);
    tap(text("win"));
  }

  /// As if the main story had been played up to, but not including, this part.
  void clearUpTo(const std::string& partId) {
    const Chapters& chapters = player().chapters("main");
    for (const Part* part : chapters.getParts()) {
      if (part->partId == partId) {
        return;
      }
      progress().getPartData(part->partId).playCount = 1;
      progress().getPartData(part->partId).isCleared = true;
      ChapterRecord& chapter =
          progress().getChapterData(chapters.findChapterByPart(*part)->chapterId);
      chapter.playCount = 1;
      chapter.isCleared = part->isLastPart;
    }
  }

  GameProgress& progress() { return player().gameProgress("main"); }
  int lives() { return player().user().getTotalLife(); }

  std::vector<std::string> events;
};

}  // namespace zq
