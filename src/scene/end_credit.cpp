/*
 * Plays the steps that follow an ending and then goes home. Before showing, the scene completes
 * the part's data and unlocks the new club members; afterwards it turns the ending's type into a
 * queue of steps. Each view gets runNextStep as its callback, so the queue moves on only when the
 * current step reports that it is done.
 */
#include "scene/end_credit.hpp"

#include <deque>

#include <nlohmann/json.hpp>

#include "config/settings.hpp"
#include "core/digest.hpp"
#include "core/url.hpp"
#include "model/character.hpp"
#include "model/game_manager.hpp"
#include "model/user.hpp"
#include "scene/container_scene.hpp"
#include "scene/home.hpp"
#include "util/analytics.hpp"
#include "util/share.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/end_credit.hpp"

namespace zq {
namespace {

enum class Step { title, credits, card, questionnaire, clubMembers };

// The order in the list is the order of showing. A bad ending skips the credits and the
// questionnaire, and only a chapter's end announces club members. An unknown type gives no steps,
// which sends the player straight home.
std::deque<Step> stepsOf(std::string_view endType) {
  using enum Step;
  if (endType == Part::END_TYPE_BAD) {
    return {title, card};
  }
  if (endType == Part::END_TYPE_CHAPTER) {
    return {title, questionnaire, clubMembers};
  }
  if (endType == Part::END_TYPE_TRUE || endType == Part::END_TYPE_NORMAL || endType == "debug") {
    return {title, credits, card, questionnaire};
  }
  return {};
}

class EndCreditScene : public ContainerScene<EndCreditParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    // A part that came from data holds only its id, so the rest is looked up. If the episode has
    // no such part, the parameters stay as they are.
    if (params.part.endType.empty()) {
      if (const Part* part =
              player.chapters(params.episodeId).getPartByPartId(params.part.partId)) {
        params.part = *part;
      }
    }
    // Saved before any step, so that quitting during the credits loses nobody.
    GameManager& manager = player.gameManager();
    // Must be asked before the unlocking below: afterwards these characters are no longer locked,
    // and the clubMembers step would have nobody to announce.
    newMemberIds_ = manager.getLockedCharasByCharaIds(params.part.appearCharactersAtClubRoom);
    manager.setUnlockFriendCharas(newMemberIds_);
  }

  void didShow() override {
    steps_ = stepsOf(params.part.endType);
    ui.ads.addBlocker(visit, "end_credit");
    runNextStep();
  }

  void willHide() override { view_.hide(); }

  void runNextStep() {
    if (steps_.empty()) {
      game.gotoScene2(HOME_SCENE);
      return;
    }
    const Step step = steps_.front();
    // Taken off before the view starts, so that the callback finds the following step in front.
    // After a chapter, title leaves questionnaire and clubMembers; the callback of the last one
    // finds the queue empty and goes home.
    steps_.pop_front();
    const auto next = [this] { runNextStep(); };
    switch (step) {
      case Step::title:
        return view_.showEndTitlePage(params.part.endType, next);
      case Step::credits:
        return view_.showEndCredit(next);
      case Step::card:
        return view_.showEndCardCollect([this](const std::string& service) { share(service); },
                                        next);
      case Step::questionnaire:
        return view_.showQuestionnaire(questionnaireUrl(), next);
      case Step::clubMembers:
        return view_.showClubMembers(player.characters().findByCharacterIds(newMemberIds_), next);
    }
  }

  void share(const std::string& service) {
    const auto onSuccess = [this] {
      game.analytics.logEvent("share", {{"place", "end_credit"}, {"value", "end_credit"}});
    };
    ui.share.share(
        visit,
        {.message = game.settings.endCardShareText, .service = service, .onSuccess = onSuccess});
  }

  std::string questionnaireUrl() const {
    const Settings& settings = game.settings;
    const Chapter* chapter = player.chapters(params.episodeId).findChapterByPart(params.part);
    // The main episode, or a part that belongs to no chapter, uses the common questionnaire, which
    // gets neither chapter nor user.
    if (params.episodeId == MAIN_EPISODE || !chapter) {
      return settings.questionnaireUrl;
    }
    // The user id travels as JSON in Base64. It is still URL-encoded below, as Base64 may contain
    // +, / and =, which have a meaning of their own in a query.
    const std::string userData = encodeBase64(encodeJson({{"userId", player.user().id()}}));
    return zq::fill(settings.episodeQuestionnaireUrl,
                    urlEncode(chapter->chapterLabel + "「" + chapter->chapterTitle + "」"),
                    urlEncode(userData));
  }

  EndCredit& view_ = container.add<EndCredit>();
  std::vector<std::string> newMemberIds_;
  std::deque<Step> steps_;
};

}  // namespace

bool EndCreditParams::canOpen(const std::string&, const SceneTexts& texts, PlayerState& player) {
  const EndCreditParams params = fromTexts(texts);
  const Part* part = player.chapters(params.episodeId).getPartByPartId(params.part.partId);
  // An id that the episode does not know gives null and refuses the scene, as does a part in the
  // middle of the story.
  return part && part->isEnd;
}

void defineEndCreditScene(Game& game) {
  defineScene<EndCreditScene>(game, END_CREDIT_SCENE);
}

}  // namespace zq
