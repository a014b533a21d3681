/*
 * Gives the map and room screens of an investigation their common controls. The deriving screen
 * calls showControls() and hideControls() as it comes and goes, and reloadLastAction() when the
 * objective changes. The controls read the actor through params, so they work only while params
 * holds one.
 */
#include "scene/survey_screen.hpp"

#include "config/settings.hpp"
#include "model/chapter.hpp"
#include "model/product_item_bag.hpp"
#include "scene/vantor_product_shop.hpp"
#include "util/analytics.hpp"
#include "view/back_btn.hpp"
#include "view/item_list_popup.hpp"
#include "view/survey/hint_popup.hpp"

namespace zq {

SurveyScreen::SurveyScreen(Game& game, SceneId<SurveyParams> id)
    : ContainerScene(game),
      id_(id),
      hintPopup_(overlayLayer_.add<HintPopup>(player.productItemBag())),
      itemList_(overlayLayer_.add<ItemListPopup>(player.productItemBag())) {
  uiLayer_.addPositionedButton(
      atlas::SURVEY, "btn_evidence_ja.png",
      {.x = -360, .onTap = [this] { itemList_.show(actor().getItems()); }});
  uiLayer_.addPositionedButton(atlas::SURVEY, "btn_hint_ja.png",
                               {.x = -460, .onTap = [this] { hintPopup_.show(actor()); }});
  backLayer_.add<BackBtn>({.onRelease = [this] { onTapBack(); }});
  hintPopup_.gotoShop = [this] { gotoShop(&SurveyParams::showHintPopup); };
  hintPopup_.onHintOpened = [this](const Hint& hint) {
    // The this-> is needed: plain game would name the constructor's parameter, which the lambda
    // does not capture.
    this->game.analytics.logEvent("show_hint", {{"part_id", params.part.partId},
                                                {"progress_id", hint.progressId},
                                                {"hint_id", hint.hintId}});
  };
}

bool SurveyScreen::isAdFree() const {
  return player.productItemBag().hasRemoveAdsItem();
}

// When this returns true, the gimmick and its surveyObject both exist, and the onKey() of both
// screens dereferences them on that ground.
bool SurveyScreen::isShortcut(const KeyEvent& key) const {
  return key.isPressOf("enter") && (game.settings.isDebug || game.settings.isSimulator) &&
         actor().getUpdateFixGimmick() && actor().getUpdateFixGimmick()->surveyObject;
}

void SurveyScreen::showControls() {
  if (params.showHintPopup) {
    hintPopup_.show(actor());
  }
  // to() copies part, actor and room but neither flag, so hints reopened after the shop do not
  // open again on this way back.
  header_.show({.onBack = [this, back = params.to(params.room)] { game.gotoScene2(id_, back); },
                .bbText = createBBStr()});
}

void SurveyScreen::hideControls() {
  header_.hide();
  hintPopup_.hide();
  itemList_.hide();
}

void SurveyScreen::reloadLastAction() {
  header_.setBBText(createBBStr());
}

void SurveyScreen::gotoShop(bool SurveyParams::*flagOnReturn) {
  SurveyParams back = params.to(params.room);
  // Both flags are false in the fresh copy, so only the one pointed at is set.
  back.*flagOnReturn = true;
  game.gotoScene2(VANTOR_PRODUCT_SHOP_SCENE,
                  {.onBack = [this, back] { game.gotoScene2(id_, back); },
                   .productIdToScroll = game.settings.productIdRemoveAds});
}

std::string SurveyScreen::createBBStr() const {
  const Chapters& chapters = player.chapters(params.part.episodeId);
  const Part* part = chapters.getPartByPartId(params.part.partId);
  // An unknown part or chapter leaves the label empty, and the text then starts with the colon.
  const Chapter* chapter = part ? chapters.findChapterByPart(*part) : nullptr;
  return fmt::format("{} : {}", chapter ? chapter->chapterLabel : "",
                     actor().progress().lastAction);
}

}  // namespace zq
