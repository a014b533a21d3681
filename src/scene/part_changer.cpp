/*
 * Takes the player from part to part: opens the scene for a part's type, receives its outcome, and
 * picks the ending, the next-day screen or the overlay before the next part. The loop runs
 * `gotoPart`, `changeScene`, `complete`, `leadOn` and back to `gotoPart`, carried by the callbacks
 * given to each scene. They hold a `Route` by value, but its references point into the episode's
 * chapters, which must stay in place while a scene is open. Leaving through a scene's back
 * callbacks skips `complete`, so nothing is marked as cleared.
 */
#include "scene/part_changer.hpp"

#include "model/early_clear_bonus.hpp"
#include "model/game_progress.hpp"
#include "scene/chapter_select.hpp"
#include "scene/end_credit.hpp"
#include "scene/game.hpp"
#include "scene/next_date.hpp"
#include "scene/part_progress.hpp"
#include "util/analytics.hpp"
#include "view/chapter_select/chapter_title.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

SceneId<PartSceneParams> sceneOf(const Part& part) {
  if (part.type == Part::TYPE_STORY) {
    return STORY_SCENE;
  }
  if (part.type == Part::TYPE_SURVEY) {
    return SURVEY_SCENE;
  }
  if (part.type == Part::TYPE_QUESTION) {
    return QUESTION_SCENE;
  }
  // Judge is the last kind left, so an unknown type fails here instead of opening the judge scene.
  require(part.type == Part::TYPE_JUDGE, "パートの種類が不正です: " + part.type);
  return JUDGE_SCENE;
}

}  // namespace

bool PartSceneParams::canOpen(const std::string& scene, const SceneTexts& texts,
                              PlayerState& player) {
  const PartSceneParams params = fromTexts(texts);
  const Part* part = params.episodeId.empty()
                         ? nullptr
                         : player.chapters(params.episodeId).getPartByPartId(params.partId);
  return part && scene == sceneOf(*part).name;
}

PartChanger& Game::partChanger() {
  return part<PartChanger>(*this);
}

PartChanger::Route PartChanger::routeOf(const Part& part, const std::string& episodeId) const {
  const Chapters& chapters = game_.player.chapters(episodeId);
  const Chapter* chapter = chapters.findChapterByPart(part);
  require(chapter != nullptr, "パートがチャプターに存在しません: " + part.partId);
  // The part is looked up again by id, so the route refers to the chapter's own entry and not to
  // the object the caller passed.
  return {episodeId, chapters, *chapter, *chapter->findPartByPartId(part.partId)};
}

void PartChanger::gotoPart(const Part& part, const std::string& episodeId, Callback<> onCancel) {
  const Route route = routeOf(part, episodeId);
  GameProgress& progress = game_.player.gameProgress(episodeId);
  progress.incrementPlayCountOfPart(part.partId);
  // A bad end is not remembered as last played, so the way back to chapter select does not aim at
  // it.
  if (!part.isBadEnd()) {
    progress.setLastPlayedPartId(part.partId);
  }
  if (progress.hasSaveData(part)) {
    askToContinue(route, onCancel);
    return;
  }
  openFromStart(route);
  game_.analytics.logEvent(
      "play_part", {{"part_id", part.partId}, {"is_cleared", progress.isClearedPart(part)}});
}

void PartChanger::askToContinue(const Route& route, Callback<> onCancel) {
  Ui& ui = game_.ui;
  enum { CANCEL = 1, START_OVER, CONTINUE };
  // `route` is copied, since the modal answers after this call has returned. The enum starts at 1
  // to match the button numbers, and only CONTINUE opens the part with `isStartOver` false.
  const auto choose = [=, this](int button) {
    if (button == CANCEL) {
      onCancel();
    } else if (button == START_OVER) {
      startOver(route);
    } else {
      changeScene(route, false);
    }
  };
  const auto onKey = [&ui, choose](const KeyEvent& key) {
    if (key.isPressOf("enter")) {
      ui.modal.answer([choose] { choose(START_OVER); });
    }
    return key.isDown;
  };
  ui.modal.show(game_.scope,
                {.message = ui.tr("進行中のデータがあります。続きから開始しますか？"),
                 .buttonLabels = {ui.tr("キャンセル"), ui.tr("最初から"), ui.tr("続きから")},
                 .buttonListener = choose,
                 .onShown = [&ui, onKey] { ui.modal.instance()->listenToKeys(onKey); }});
}

void PartChanger::startOver(const Route& route) {
  game_.player.gameProgress(route.episodeId).resetItems(route.part);
  openFromStart(route);
}

void PartChanger::openFromStart(const Route& route) {
  if (!route.part.isFirstPart) {
    changeScene(route, true);
    return;
  }
  // Outside every scene, so that it stays in front while the scene changes beneath it.
  game_.ui.layers.scenes.add<ChapterTitle>().show(route.chapter,
                                                  [this, route] { changeScene(route, true); });
}

// Continuing and starting over meet here. The scene answers through three callbacks: `complete`
// takes the outcome, the other two go to chapter select, with and without a question.
void PartChanger::changeScene(const Route& route, bool isStartOver) {
  game_.gotoScene2(
      sceneOf(route.part),
      {.partId = route.part.partId,
       .episodeId = route.episodeId,
       .isStartOver = isStartOver,
       .onComplete = [this, route](const PartResult& result) { complete(route, result.isCleared); },
       .onBack = [this] { confirmLeaving(); },
       .onForceBack = [this] { leave(); }});
}

void PartChanger::complete(const Route& route, bool isCleared) {
  // An end part is settled before the search for a next part, because it needs none; it goes to
  // its ending whether or not it was cleared.
  if (route.part.isEnd) {
    if (isCleared && route.part.isLastPart) {
      markChapterCleared(route);
    }
    showEnding(route);
    return;
  }
  // A part that leads nowhere leaves its chapter as it was.
  const Part* nextPart = findNextPart(route);
  if (!nextPart) {
    return;
  }
  if (isCleared && route.part.isLastPart) {
    markChapterCleared(route);
  }
  if (!isCleared) {
    log::warn("BAD END は実装されていません");
  } else if (route.part.isLastPart) {
    // After a chapter's last part, `leadOn` waits for the next-day screen's `onComplete`. It then
    // passes `false`, so the overlay shows no clear animation; within a chapter it passes `true`.
    game_.gotoScene2(NEXT_DATE_SCENE,
                     {.episodeId = route.episodeId,
                      .chapterId = route.chapter.chapterId,
                      .partId = route.part.partId,
                      .onComplete = [=, this] { leadOn(route, *nextPart, false); }});
  } else {
    leadOn(route, *nextPart, true);
  }
}

// Takes the same step as the `onComplete` set in `complete`, for a next-day screen opened without
// one. With no next part it does nothing.
void PartChanger::leadOnAfterChapter(const Part& lastPart, const std::string& episodeId) {
  const Route route = routeOf(lastPart, episodeId);
  if (const Part* nextPart = findNextPart(route)) {
    leadOn(route, *nextPart, false);
  }
}

void PartChanger::markChapterCleared(const Route& route) {
  game_.player.gameProgress(route.episodeId).setIsChapterCleared(route.chapter.chapterId);
  // Addresses are compared, not ids: the route's chapter is an element of `chapters.data`, so the
  // first one is the same object.
  if (route.episodeId == MAIN_EPISODE && &route.chapter == &route.chapters.data.front()) {
    game_.analytics.logEvent("clear_chapter_1");
  }
}

// The early clear is finished for every end type, but only the true and normal ends set a user
// property and log an event; the credits follow in each case.
void PartChanger::showEnding(const Route& route) {
  game_.player.earlyClear().finish(route.part.partId);
  const std::string& endType = route.part.endType;
  if (endType == Part::END_TYPE_TRUE) {
    game_.analytics.setUserProperties("is_clear_true_end", true);
    game_.analytics.logEvent("clear_true_end");
  } else if (endType == Part::END_TYPE_NORMAL) {
    game_.analytics.setUserProperties("is_clear_normal_end", true);
    game_.analytics.logEvent("clear_normal_end");
  }
  game_.gotoScene2(END_CREDIT_SCENE, {.part = route.part, .episodeId = route.episodeId});
}

// Crosses into the next chapter when the current one is used up. With chapters [a, b] and [c], a
// gives b, b gives c, and c gives null with a warning.
const Part* PartChanger::findNextPart(const Route& route) {
  if (const Part* next = route.chapter.getNextPart(route.part)) {
    return next;
  }
  const Chapter* nextChapter = route.chapters.getNextChapter(route.chapter);
  if (!nextChapter) {
    log::warn("次のチャプターがありません。", route.chapter.chapterId, route.part.partId);
    return nullptr;
  }
  const Part* first = nextChapter->getFirstPart();
  if (!first) {
    log::warn("次のパートがありません");
  }
  return first;
}

// `&route.part` and `&nextPart` point at the episode's own parts, not at this call's copies, so
// the overlay can use them after it returns.
void PartChanger::leadOn(const Route& route, const Part& nextPart, bool isCleared) {
  const auto returnToPartList = [this, route] {
    // Over chapter select there is nothing to change; from another scene the player goes there,
    // scrolled to the part just played.
    if (game_.scenes.currentId() != CHAPTER_SELECT_SCENE.name) {
      game_.gotoScene2(CHAPTER_SELECT_SCENE, {.partIdToScroll = route.part.partId});
    }
  };
  game_.showOverlay(
      PART_PROGRESS_SCENE,
      {.isCleared = isCleared,
       .currentPart = &route.part,
       .nextPart = &nextPart,
       .episodeId = route.episodeId,
       .onGotoPart = [this, route, &nextPart] { gotoPart(nextPart, route.episodeId); },
       .onFailureGotoPart = returnToPartList});
}

void PartChanger::confirmLeaving() {
  Ui& ui = game_.ui;
  ui.modal.show(game_.scope, {.message = ui.tr("パート選択画面に戻るか確認"),
                              .buttonLabels = {ui.tr("キャンセル"), ui.tr("戻る")},
                              .buttonListener = [this](int button) {
                                if (button == 2) {
                                  leave();
                                }
                              }});
}

void PartChanger::leave() {
  game_.gotoScene2(CHAPTER_SELECT_SCENE, {.showLastPlayedPart = true});
}

}  // namespace zq
