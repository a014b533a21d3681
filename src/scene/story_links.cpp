/*
 * Sends the player from a story screen to the shop, a web page, the club room or the last chapter.
 * Where there is a way back, it is a callback made in advance with its own copy of the parameters,
 * so it still works when the screen that offered the trip is gone.
 */
#include "scene/story_links.hpp"

#include "config/settings.hpp"
#include "model/chapter.hpp"
#include "model/episode.hpp"
#include "model/user.hpp"
#include "scene/empty.hpp"
#include "scene/game.hpp"
#include "scene/tutorial_trips.hpp"
#include "view/life_recovery_popup.hpp"
#include "view/modal_variants.hpp"
#include "view/tutorial.hpp"

namespace zq {
namespace {

// wayBack is taken by value, so the flag does not reach the caller's parameters.
Callback<> backWithRecoveryPopup(Game& game, ChapterSelectParams wayBack) {
  wayBack.showRecoveryPopup = true;
  return [&game, wayBack] { game.gotoScene2(CHAPTER_SELECT_SCENE, wayBack); };
}

void gotoLastChapter(Game& game) {
  // The scene parameters below name only a chapter, so the episode is set on the user first.
  game.player.user().setEpisodeId(MAIN_EPISODE);
  const Chapter* last = game.player.chapters(MAIN_EPISODE).getLastChapter();
  require(last != nullptr, "チャプターが存在しません");
  game.gotoScene2(CHAPTER_SELECT_SCENE, {.selectedChapterId = last->chapterId});
}

}  // namespace

void showEarlyBonusTutorial(Game& game, TutorialView& tutorial, Callback<> backFromShop) {
  const auto onAction = [&game, &tutorial, backFromShop](const std::string& action) {
    // Actions are matched by their exact text, and an unknown one does nothing.
    if (action == "ライフチケットを購入できるページに遷移") {
      tutorial.hide();
      gotoProductShop(game, game.settings.productIdLife, backFromShop);
    } else if (action == "早期クリア達成方法を開く") {
      showWebViewModal(game.ui, game.settings.earlyBonusHintUrl);
    }
  };
  tutorial.show({.tutorialIds = {"早期ボーナスについて"}, .onAction = onAction});
}

void showEarlyBonusTutorial(Game& game, TutorialView& tutorial,
                            const ChapterSelectParams& wayBack) {
  showEarlyBonusTutorial(game, tutorial, backWithRecoveryPopup(game, wayBack));
}

void showLifeRecovery(Game& game, LifeRecoveryPopup& popup, const ChapterSelectParams& wayBack) {
  popup.show(
      {.onTapShop =
           [&game, back = backWithRecoveryPopup(game, wayBack)] {
             gotoProductShop(game, game.settings.productIdLife, back);
           },
       .onTapRecoverLife = [&game] { game.player.user().recoverPaidLife(LifeSource::ticket); }});
}

void followTrueEndAction(Game& game, std::string_view action) {
  if (action == "部室へ飛ぶ") {
    gotoClubRoom(game);
  } else if (action == "6章パート選択画面へ飛ぶ") {
    // The episode changes only when the empty scene is reached, not under the screen being left.
    game.gotoScene2(EMPTY_SCENE, {.time = 400ms, .onComplete = [&game] { gotoLastChapter(game); }},
                    {.time = 400ms});
  }
}

}  // namespace zq
