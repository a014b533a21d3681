#include "scene/story_links.hpp"

#include "config/settings.hpp"
#include "model/chapter.hpp"
#include "model/episode.hpp"
#include "model/user.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/empty.hpp"
#include "scene/game.hpp"
#include "scene/vantor_product_shop.hpp"
#include "view/life_recovery_popup.hpp"
#include "view/modal_variants.hpp"

namespace zq {
namespace {

void gotoLifeShop(Game& game, ChapterSelectParams wayBack) {
  wayBack.showRecoveryPopup = true;
  game.gotoScene2(VANTOR_PRODUCT_SHOP_SCENE,
                  {.onBack = [&game, wayBack] { game.gotoScene2(CHAPTER_SELECT_SCENE, wayBack); },
                   .productIdToScroll = game.settings.productIdLife});
}

void gotoLastChapter(Game& game) {
  game.player.user().setEpisodeId(MAIN_EPISODE);
  const Chapter* last = game.player.chapters(MAIN_EPISODE).getLastChapter();
  require(last != nullptr, "チャプターが存在しません");
  game.gotoScene2(CHAPTER_SELECT_SCENE, {.selectedChapterId = last->chapterId});
}

}  // namespace

void showEarlyBonusTutorial(Game& game, TutorialView& tutorial,
                            const ChapterSelectParams& wayBack) {
  const auto onAction = [&game, wayBack](const std::string& action) {
    if (action == "ライフチケットを購入できるページに遷移") {
      gotoLifeShop(game, wayBack);
    } else if (action == "早期クリア達成方法を開く") {
      showWebViewModal(game.ui, game.settings.earlyBonusHintUrl);
    }
  };
  tutorial.show({.tutorialIds = {"早期ボーナスについて"}, .onAction = onAction});
}

void showLifeRecovery(Game& game, LifeRecoveryPopup& popup, const ChapterSelectParams& wayBack) {
  popup.show(
      {.onTapShop = [&game, wayBack] { gotoLifeShop(game, wayBack); },
       .onTapRecoverLife = [&game] { game.player.user().recoverPaidLife(LifeSource::ticket); }});
}

void followTrueEndAction(Game& game, std::string_view action) {
  if (action == "部室へ飛ぶ" && game.scenes.currentId() != CLUB_ROOM_SCENE.name) {
    game.gotoScene2(CLUB_ROOM_SCENE);
  } else if (action == "6章パート選択画面へ飛ぶ") {
    game.gotoScene2(EMPTY_SCENE, {.time = 400ms, .onComplete = [&game] { gotoLastChapter(game); }},
                    {.time = 400ms});
  }
}

}  // namespace zq
