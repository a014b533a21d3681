// The questioning screen: its layers, its parts and its steps. It opens the part and takes the
// player's requests in "question_scene.cpp", and plays what the actor decides in
// "question_scene_verdicts.cpp".
#pragma once

#include "platform/native/dialogs.hpp"
#include "scene/chapter_select.hpp"
#include "scene/container_scene.hpp"
#include "scene/part_scene.hpp"
#include "view/grade_result.hpp"
#include "view/grade_reward_list.hpp"
#include "view/hint_video.hpp"
#include "view/item_list_popup.hpp"
#include "view/question/answer_prompt.hpp"
#include "view/question/answer_sheet.hpp"
#include "view/question/attention.hpp"
#include "view/question/card_desc_balloon.hpp"
#include "view/question/card_list.hpp"
#include "view/question/card_offer.hpp"
#include "view/question/effect.hpp"
#include "view/question/header.hpp"
#include "view/question/helper.hpp"
#include "view/question/history.hpp"
#include "view/question/kakushin_chance_popup.hpp"
#include "view/question/level_up_popup.hpp"
#include "view/question/result.hpp"
#include "view/question/screen_help.hpp"
#include "view/question/statement_preview.hpp"
#include "view/question/suspect_list.hpp"
#include "view/tutorial.hpp"

namespace zq {

/// Plays one questioning part from its actor.
class QuestionScene : public ContainerScene<PartSceneParams> {
public:
  // Building the scene also builds the views below, through their member initialisers. Their
  // callbacks capture this and run later, on a tap.
  explicit QuestionScene(Game& game);

private:
  using Effect = QuestionEffect::Kind;

  void willShow() override;
  void didShow() override;
  void willHide() override;
  void didHide() override;
  bool onKey(const KeyEvent& key) override;

  // Opening.
  void listenToActor();
  void introduce();
  void beginPlay();

  // The player's requests.
  void offer(CardAction action, Callback<QuestionActor::ActionOptions> onAccepted);
  void lookAtCard(const Card& card, int slot);
  void offerCriticalChance();
  void logVideo(const std::string& type);
  void showPreview();
  void startAnswer();
  void showRewardList();
  void showHelp();
  void confirmGiveUp();

  // The actor's events.
  void tellRefusal(QuestionActor::Refusal refusal);
  // goOn runs last, when the yes-or-no effect has ended and the hand and history show the new
  // state.
  void showAnswerTo(const Card& card, Callback<> goOn);
  void showTurns(Callback<> goOn);
  // Plays the lost turns, puts the play screen back and only then calls the verdict's onFailure.
  void showMiss(const QuestionActor::Verdict& verdict);
  // First link of the clear sequence: the play layers fade, the exposure animation runs and its
  // end calls showResult.
  void exposeCulprit(const QuestionActor::Verdict& verdict);
  // Expects to follow exposeCulprit, whose fade it undoes for the popup layer. Closing the result
  // popup ends the part through params.onComplete.
  void showResult(const QuestionActor::Verdict& verdict);
  void gameOver();
  // Goes to the chapter select without calling params.onComplete, so the part is not reported as
  // cleared.
  void leave() { game.gotoScene2(CHAPTER_SELECT_SCENE, {.showLastPlayedPart = true}); }

  void alert(std::string message) { ui.dialogs.showAlert({.message = std::move(message)}); }
  // The layers that gameOver blanks. The effect layer and the cover are left out, since the
  // game-over effect itself plays in the effect layer. A new play layer has to be added here and
  // the array size raised with it.
  std::array<View*, 7> playLayers() {
    return {&bg_, &culprit_, &base_, &header_, &cardLayer_, &answerLayer_, &popupLayer_};
  }

  /// Makes an effect that cannot outlast the visit.
  template <class T, class... Args>
  T& addEffect(View& layer, Args&&... args) {
    // The reference stays usable only while the effect lives. Code that keeps it for later, as
    // showAnswerTo does, must run on the same visit.
    T& effect = layer.add<T>(std::forward<Args>(args)...);
    effect.endWith(visit);
    return effect;
  }

  // Tap callbacks below dereference this without a check, so it has to be set before the player
  // can reach the hand, the history or the critical card.
  std::unique_ptr<QuestionActor> actor_;

  // Members are initialised in the order of their declaration, so each layer has to stand above
  // the views that are added to it. The same order decides how the layers are added to the
  // container.
  View& bg_ = container.addGroup();
  StandingFigure& culprit_ = container.add<StandingFigure>();
  View& base_ = container.addGroup();
  // These callbacks name members declared further down, such as screenHelp_. That works because
  // they run on a tap, not while the header is being built.
  QuestionHeader& header_ =
      container.add<QuestionHeader>({.onTapBack = [this] { confirmGiveUp(); },
                                     .onTapRewards = [this] { showRewardList(); },
                                     .onTapScreenHelp = [this] { screenHelp_.show(); },
                                     .onTapHelp = [this] { showHelp(); }});
  View& cardLayer_ = container.addGroup();
  View& answerLayer_ = container.addGroup();
  View& popupLayer_ = container.addGroup();
  // Holds the passing effects made by addEffect, apart from the layers that are faded or blanked
  // around them.
  View& effectLayer_ = container.addGroup();

  NineSlice& table_ = base_.addPanel("3x3_bg_blur.png", {0, 180, CONTENT_WIDTH, 360});
  QuestionHelper& helper_ = base_.add<QuestionHelper>();
  Image& footer_ = base_.addPositioned(atlas::COMMON, "black.png");
  // Opens the preview, not the answer sheet; answering itself starts from the callback of
  // attention_.
  Button& answerButton_ = base_.addPositionedButton(atlas::QUESTION, "btn_answer.png",
                                                    {.onTap = [this] { showPreview(); }});
  AnswerPrompt& answerPrompt_ = base_.add<AnswerPrompt>();

  CardDescBalloon& balloon_ = cardLayer_.add<CardDescBalloon>();
  // A draw is first offered to the actor, and a card is taken only in the callback for an accepted
  // offer, with the options that came with it. For example, one tap leads to offer(draw) and then
  // takeCards(1, options).
  CardList& hand_ = cardLayer_.add<CardList>(
      {.onTapDraw =
           [this] {
             offer(CardAction::draw, [this](auto options) { actor_->takeCards(1, options); });
           },
       .tapCard = [this](const Card& card, int slot) { lookAtCard(card, slot); },
       .checkCard = [this](const Card& card) { actor_->checkCard(card); },
       .tapArrow = [this] { balloon_.hide(); }});
  Button& criticalButton_ =
      cardLayer_.addButton("3x3_btn_plain_purple.png",
                           {.x = 200, .y = -160, .width = 160, .height = 90, .onTap = [this] {
                              offerCriticalChance();
                            }});

  AnswerSheet& sheet_ = answerLayer_.add<AnswerSheet>();
  StatementPreview& preview_ = answerLayer_.add<StatementPreview>();

  // Both lists are read from the actor at the moment of the tap, so they show its current suspects
  // and items and not those of the opening.
  QuestionHistory& history_ = popupLayer_.add<QuestionHistory>(
      {.onTapSuspect = [this] { suspectList_.show(actor_->suspects()); },
       .onTapItem = [this] { itemList_.show(actor_->items()); }});
  SuspectListPopup& suspectList_ = popupLayer_.add<SuspectListPopup>();
  ItemListPopup& itemList_ = popupLayer_.add<ItemListPopup>(player.productItemBag());
  RewardListPopup& rewardList_ = popupLayer_.add<RewardListPopup>();
  GradeResultPopup& result_ = popupLayer_.add<GradeResultPopup>(tr("尋問クリア報酬確認"));
  AnswerFailurePopup& failure_ = popupLayer_.add<AnswerFailurePopup>();
  Attention& attention_ = popupLayer_.add<Attention>([this] { startAnswer(); });
  // The critical card opens from the callback handed to the hint video, not from the tap itself.
  // The log entry is written before the video starts, so it counts requests and not finished
  // views.
  KakushinCard& criticalPopup_ = popupLayer_.add<KakushinCard>([this] {
    logVideo("critical");
    watchHintVideo(ui, visit, [this] { actor_->openCriticalCard(); });
  });
  LevelUpPopup& levelUp_ = popupLayer_.add<LevelUpPopup>();
  TutorialView& tutorial_ = popupLayer_.add<TutorialView>();
  ScreenHelp& screenHelp_ = popupLayer_.add<ScreenHelp>();

  // Added last to the container. showResult fades it to full black, opens the result popup behind
  // it and then clears it, which hides the change of picture.
  Rect& cover_ = container.add<Rect>({.color = BLACK});
};

}  // namespace zq
