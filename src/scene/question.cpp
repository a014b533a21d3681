/*
 * Plays a questioning from its title card to the grade popup or the game over effect. willShow
 * opens a QuestionActor, which holds the state of play, and lays out the views from it; didShow
 * then runs the title card, the introduction and the turn display. The player's taps become calls
 * on the actor, and its signals come back through listenToActor to drive the effects. Several
 * signals hand over goOn, which is called once the display is done, so the next step does not
 * overlap it. Listeners and timers are tied to visit, and the actor is kept from willShow to
 * didHide.
 */
#include "scene/question.hpp"

#include "config/settings.hpp"
#include "model/character.hpp"
#include "model/product_item_bag.hpp"
#include "model/skin_combination.hpp"
#include "model/tutorial.hpp"
#include "platform/native/dialogs.hpp"
#include "scene/chapter_select.hpp"
#include "scene/container_scene.hpp"
#include "scene/part_scene.hpp"
#include "util/analytics.hpp"
#include "util/audio_manager.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/give_up.hpp"
#include "view/grade_result.hpp"
#include "view/grade_reward_list.hpp"
#include "view/hint_video.hpp"
#include "view/item_list_popup.hpp"
#include "view/modal.hpp"
#include "view/question/abaku_animation.hpp"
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
#include "view/question/miss_animation.hpp"
#include "view/question/result.hpp"
#include "view/question/screen_help.hpp"
#include "view/question/statement_preview.hpp"
#include "view/question/suspect_list.hpp"
#include "view/question/title_card.hpp"
#include "view/question/turn_animation.hpp"
#include "view/tutorial.hpp"

namespace zq {
namespace {

constexpr const char* CULPRIT_ID = "ネムリ";
constexpr const char* HELPER_ID = "ホロ";
// The tutorial record is read and written under this key; clear there means completed, not erased.
constexpr const char* INTRODUCTION_KEY = "aboutQuestionPart";
constexpr const char* GOAL_TUTORIAL = "尋問：尋問の目的と流れ";
constexpr const char* REWARD_TUTORIAL = "尋問：ターン数と報酬";
constexpr Duration ANSWER_PROMPT_INTERVAL = 180s;

class QuestionScene : public ContainerScene<PartSceneParams> {
public:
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
  void showAnswerTo(const Card& card, Callback<> goOn);
  void showTurns(Callback<> goOn);
  void showMiss(const QuestionActor::Verdict& verdict);
  void exposeCulprit(const QuestionActor::Verdict& verdict);
  void showResult(const QuestionActor::Verdict& verdict);
  void gameOver();
  void leave() { game.gotoScene2(CHAPTER_SELECT_SCENE, {.showLastPlayedPart = true}); }

  void alert(std::string message) { ui.dialogs.showAlert({.message = std::move(message)}); }
  // effectLayer_ and cover_ are left out on purpose of this list: gameOver blanks these seven and
  // still needs its effect to be seen, and the cover keeps an alpha of its own.
  std::array<View*, 7> playLayers() {
    return {&bg_, &culprit_, &base_, &header_, &cardLayer_, &answerLayer_, &popupLayer_};
  }

  /// Makes an effect that cannot outlast the visit.
  template <class T, class... Args>
  T& addEffect(View& layer, Args&&... args) {
    T& effect = layer.add<T>(std::forward<Args>(args)...);
    effect.endWith(visit);
    return effect;
  }

  // Null before willShow, after didHide, and when open fails. Only didShow and onKey test for
  // that; the other handlers rely on play having begun.
  std::unique_ptr<QuestionActor> actor_;

  // The initialisers below run in the order of declaration and add each view as they go, so moving
  // a member changes the order of the views in its parent. A view handed to another's constructor,
  // as effectLayer_ is to sheet_, must be declared first.
  View& bg_ = container.addGroup();
  StandingFigure& culprit_ = container.add<StandingFigure>();
  View& base_ = container.addGroup();
  QuestionHeader& header_ =
      container.add<QuestionHeader>({.onTapBack = [this] { confirmGiveUp(); },
                                     .onTapRewards = [this] { showRewardList(); },
                                     .onTapScreenHelp = [this] { screenHelp_.show(); },
                                     .onTapHelp = [this] { showHelp(); }});
  View& cardLayer_ = container.addGroup();
  View& answerLayer_ = container.addGroup();
  View& popupLayer_ = container.addGroup();
  View& effectLayer_ = container.addGroup();

  NineSlice& table_ = base_.addPanel("3x3_bg_blur.png", {0, 180, CONTENT_WIDTH, 360});
  QuestionHelper& helper_ = base_.add<QuestionHelper>();
  Image& footer_ = base_.addPositioned(atlas::COMMON, "black.png");
  Button& answerButton_ = base_.addPositionedButton(atlas::QUESTION, "btn_answer.png",
                                                    {.onTap = [this] { showPreview(); }});
  AnswerPrompt& answerPrompt_ = base_.add<AnswerPrompt>();

  CardDescBalloon& balloon_ = cardLayer_.add<CardDescBalloon>();
  CardList& hand_ = cardLayer_.add<CardList>(
      {.onTapDraw =
           [this] {
             // The draw is only offered here. The actor takes the one card when the offer is
             // accepted, with the options that came of it.
             offer(CardAction::draw, [this](auto options) { actor_->takeCards(1, options); });
           },
       .tapCard = [this](const Card& card, int slot) { lookAtCard(card, slot); },
       .tapArrow = [this] { balloon_.hide(); }});
  Button& criticalButton_ =
      cardLayer_.addButton("3x3_btn_plain_purple.png",
                           {.x = 200, .y = -160, .width = 160, .height = 90, .onTap = [this] {
                              offerCriticalChance();
                            }});

  AnswerSheet& sheet_ = answerLayer_.add<AnswerSheet>(effectLayer_);
  StatementPreview& preview_ = answerLayer_.add<StatementPreview>();

  QuestionHistory& history_ = popupLayer_.add<QuestionHistory>(
      {.onTapSuspect = [this] { suspectList_.show(actor_->suspects()); },
       .onTapItem = [this] { itemList_.show(actor_->items()); }});
  SuspectListPopup& suspectList_ = popupLayer_.add<SuspectListPopup>();
  ItemListPopup& itemList_ = popupLayer_.add<ItemListPopup>(player.productItemBag());
  RewardListPopup& rewardList_ = popupLayer_.add<RewardListPopup>();
  GradeResultPopup& result_ = popupLayer_.add<GradeResultPopup>(tr("尋問クリア報酬確認"));
  AnswerFailurePopup& failure_ = popupLayer_.add<AnswerFailurePopup>();
  // Accepting this notice is what starts the answer; showPreview only leads up to it.
  Attention& attention_ = popupLayer_.add<Attention>([this] { startAnswer(); });
  KakushinCard& criticalPopup_ = popupLayer_.add<KakushinCard>([this] {
    logVideo("critical");
    watchHintVideo(ui, visit, [this] { actor_->openCriticalCard(); });
  });
  LevelUpPopup& levelUp_ = popupLayer_.add<LevelUpPopup>();
  TutorialView& tutorial_ = popupLayer_.add<TutorialView>();
  ScreenHelp& screenHelp_ = popupLayer_.add<ScreenHelp>();

  // Added last, after every layer. It hides the screen while willShow lays it out, and again while
  // showResult swaps the play for the reward popup.
  Rect& cover_ = container.add<Rect>({.color = BLACK});
};

QuestionScene::QuestionScene(Game& game) : ContainerScene(game) {
  bg_.addImage("image/ui/bg/bg_chapter_select.jpg",
               {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  culprit_.y = -130;
  answerButton_.setLabelImage(base_.addFrame(atlas::QUESTION, "answer_check_ja.png"));
  criticalButton_.addFrame(atlas::QUESTION, "icon_critical_card", {.y = -26, .scale = 0.34});
  criticalButton_.addFrame(atlas::QUESTION, "chance_ja", {.y = 16});
  cover_.swallowInput();
}

void QuestionScene::willShow() {
  // A fade still running from an earlier visit would go on changing alpha after it is set, so it
  // is stopped first.
  cover_.cancelAnimations();
  cover_.alpha = 1;
  // Without an actor there is nothing to lay out or listen to. The cover stays opaque, and didShow
  // leaves the screen.
  actor_ = QuestionActor::open(player, params.start());
  if (!actor_) {
    return;
  }
  // An earlier visit may have ended with these layers faded out, by gameOver or exposeCulprit, so
  // each one is made visible again.
  for (View* layer : playLayers()) {
    layer->cancelAnimations();
    layer->alpha = 1;
  }
  helper_.show(player.characters().findByCharaId(HELPER_ID));
  culprit_.show(player.characters().findByCharaId(CULPRIT_ID), "尋問_拘束");
  header_.setQuestion(actor_->blankedQuestion().question);
  header_.setTurns(actor_->turnLeft());
  history_.setUsedCards(actor_->cardsUsed());
  history_.show();
  hand_.setCards(*actor_);
  // Clears the header and the history away when the check begins; showMiss brings both back.
  const auto onStartCheck = [this] {
    header_.animate({.alpha = 0, .time = 200ms});
    history_.hide();
  };
  // The sheet is prepared on each visit, even when it is not shown yet, because startAnswer only
  // shows it.
  sheet_.set(actor_->blankedQuestion(), onStartCheck,
             [this](const AnswerSheet::Choices& choices) { actor_->checkAnswer(choices); });
  // A questioning resumed in the middle of its answer goes straight to the sheet, in the same
  // state that startAnswer leaves.
  if (actor_->isAnswerStarted()) {
    base_.alpha = 0;
    sheet_.show();
  }
  criticalButton_.isVisible = actor_->isCriticalChance();
  listenToActor();
  ui.bgm.play("audio/bgm/tenpoup8.mp3");
}

void QuestionScene::didShow() {
  if (!actor_) {
    leave();
    return;
  }
  auto& card = addEffect<QuestionTitleCard>(popupLayer_, actor_->blankedQuestion().question);
  // With isStartOver the order is start effect, title card, introduction; without it the title
  // card comes at once.
  const auto startCard = [this, &card] { card.start([this] { introduce(); }); };
  if (params.isStartOver) {
    addEffect<QuestionEffect>(effectLayer_).show(Effect::start, startCard);
  } else {
    startCard();
  }
  // The cover is gone 100 ms from now: 50 ms of delay, then 50 ms of fading.
  cover_.animate({.alpha = 0, .time = 50ms, .delay = 50ms});
  // Holds for this screen only; willHide puts the usual interval back.
  ui.ads.idleAdsIntervalSec = game.settings.idleAdsIntervalSecWhenQuestion;
}

void QuestionScene::willHide() {
  ui.ads.idleAdsIntervalSec = game.settings.idleAdsIntervalSec;
  sheet_.hide();
  itemList_.hide();
  tutorial_.hide();
  screenHelp_.hide();
  for (Popup* popup : std::initializer_list<Popup*>{&preview_, &suspectList_, &rewardList_,
                                                    &attention_, &criticalPopup_, &levelUp_}) {
    popup->hide();
  }
}

void QuestionScene::didHide() {
  // Released here and not in willHide, since the views and handlers may still read the actor while
  // the screen is going away.
  actor_.reset();
  culprit_.hide();
  helper_.hide();
  answerPrompt_.hide();
  balloon_.hide();
  hand_.hide();
}

bool QuestionScene::onKey(const KeyEvent& key) {
  // Prints the state of play. The key is reported as not handled even then.
  if (key.isPressOf("v") && actor_) {
    log::print(actor_->turnLeft(), actor_->tryCount(), actor_->isAnswerStarted(), actor_->level(),
               actor_->isCriticalCardOpen(actor_->level()));
  }
  return false;
}

void QuestionScene::listenToActor() {
  actor_->refused.connect(visit, std::bind_front(&QuestionScene::tellRefusal, this));
  // The balloon belongs to a slot of the old hand, so it goes before the hand is laid out anew.
  actor_->cardsTaken.connect(visit, [this](const std::vector<Card>&, Callback<> goOn) {
    balloon_.hide();
    hand_.setCards(*actor_);
    goOn();
  });
  actor_->cardUsed.connect(visit, std::bind_front(&QuestionScene::showAnswerTo, this));
  actor_->turnDecremented.connect(visit, [this](QuestionActor::TurnChange change, Callback<> goOn) {
    // A fall from 3 to 2 shows the 2 and then goes on. A fall from 1 to 0 sets the header to 0 and
    // ends the game, and goOn is deliberately not called.
    if (change.turnLeft > 0) {
      showTurns(goOn);
    } else {
      header_.setTurns(0);
      gameOver();
    }
  });
  // The popup's show is bound directly, so its parameters must keep matching the arguments of the
  // signal.
  actor_->levelIncremented.connect(visit, std::bind_front(&LevelUpPopup::show, &levelUp_));
  actor_->criticalCardOpened.connect(visit, [this] {
    hand_.setCards(*actor_);
    balloon_.hideUnlessOnFirstPage(actor_->cardsInHand());
  });
  actor_->actionCounted.connect(visit,
                                [this] { criticalButton_.isVisible = actor_->isCriticalChance(); });
  actor_->answerChecked.connect(visit, [this](const QuestionActor::Verdict& verdict) {
    verdict.result.isSucceeded ? exposeCulprit(verdict) : showMiss(verdict);
  });
}

void QuestionScene::introduce() {
  if (player.tutorial().isClear(INTRODUCTION_KEY)) {
    beginPlay();
    return;
  }
  // The introduction is recorded only when the tutorial is hidden. The guard ties this to the
  // visit: a call that comes after the visit has ended neither records it nor begins play.
  tutorial_.show({.tutorialIds = {GOAL_TUTORIAL, REWARD_TUTORIAL}, .onHidden = visit.guard([this] {
                    player.tutorial().clear(INTRODUCTION_KEY);
                    beginPlay();
                  })});
}

void QuestionScene::beginPlay() {
  showTurns([this] { helper_.showText(); });
  // The check repeats every three minutes for the whole visit. It stays silent while the player is
  // already reading the preview or answering.
  visit.every(ANSWER_PROMPT_INTERVAL, [this] {
    if (!actor_->isAnswerStarted() && !preview_.isShown()) {
      answerPrompt_.show();
    }
  });
}

// Draws and questions both pass through here, so the conditions of an action and the logging of
// its video are handled in one way.
void QuestionScene::offer(CardAction action, Callback<QuestionActor::ActionOptions> onAccepted) {
  offerCardAction(ui, visit, *actor_,
                  {action, [this](const std::string& type) { logVideo(type); }, onAccepted});
}

void QuestionScene::lookAtCard(const Card& card, int slot) {
  // The card is copied, because this runs only after the balloon and the offer have been answered,
  // when the reference may no longer hold.
  const auto ask = [this, card](QuestionActor::ActionOptions options) {
    actor_->useCard(card, options);
    balloon_.hide();
  };
  balloon_.show(card, slot, [this, ask] { offer(CardAction::ask, ask); });
  actor_->checkCard(card);
}

void QuestionScene::offerCriticalChance() {
  if (actor_->isAnswerStarted()) {
    alert("回答を完了するまで使用できません");
  } else {
    criticalPopup_.show();
  }
}

void QuestionScene::logVideo(const std::string& type) {
  game.analytics.logEvent("question_show_reward_video",
                          {{"part_id", params.partId}, {"type", type}});
}

void QuestionScene::showPreview() {
  answerPrompt_.hide();
  // The way to an answer is preview, then attention_, then startAnswer; backing out of either
  // popup leaves the actor untouched.
  preview_.show(actor_->blankedQuestion(), [this] { attention_.show(); });
}

void QuestionScene::startAnswer() {
  preview_.hide();
  // The actor is told before the views change. Its isAnswerStarted then holds back the answer
  // prompt and the critical chance, and makes willShow open on the sheet.
  actor_->startAnswer();
  base_.alpha = 0;
  sheet_.show();
}

void QuestionScene::showRewardList() {
  rewardList_.setTurnNumber(actor_->turnLeft());
  rewardList_.show({.rewards = actor_->getRewards(),
                    .isFirstAttempt = actor_->tryCount() == 1,
                    .costumes = actor_->costumes(),
                    .characters = player.characters(),
                    .onTapInfo = [this] { tutorial_.show({.tutorialIds = {REWARD_TUTORIAL}}); }});
}

void QuestionScene::showHelp() {
  tutorial_.show({.tutorialIds = {GOAL_TUTORIAL, "尋問：質問をする", "尋問：質問カードをひく",
                                  "尋問：回答文を見る", "尋問：回答する",
                                  "尋問：質問Lvと核心カードとは", REWARD_TUTORIAL}});
}

void QuestionScene::confirmGiveUp() {
  askToGiveUp(ui, visit, actor_->tryCount() == 1, [this] {
    // Giving up discards the saved play before the effect runs, so an exit during the effect
    // cannot bring it back.
    actor_->clearSaveData();
    gameOver();
  });
}

void QuestionScene::tellRefusal(QuestionActor::Refusal refusal) {
  switch (refusal) {
    using enum QuestionActor::Refusal;
    case noCardsLeft:
      alert("これ以上カードを引けません");
      break;
    case drawOnLastTurn:
      alert("最終ターンはカードを引けません");
      break;
    case askOnLastTurn:
      ui.modal.show(visit, {.message = tr("最終ターンはカードを使うことはできません。"),
                            .buttonLabels = {tr("OK")}});
      break;
  }
}

// The hand and history change only after the yes or no has been shown, so they do not give the
// answer away early. A critical card with isYes false runs: 500 ms pause, critical effect, no
// effect, redrawn hand and history, goOn.
void QuestionScene::showAnswerTo(const Card& card, Callback<> goOn) {
  game.analytics.logEvent("question_use_card",
                          {{"part_id", params.partId}, {"question", card.question}});
  // isYes is copied out because the effect may start after the card reference has ended.
  const auto sayYesOrNo = [this, goOn, isYes = card.isYes] {
    addEffect<QuestionEffect>(effectLayer_).show(isYes ? Effect::yes : Effect::no, [this, goOn] {
      hand_.setCards(*actor_);
      history_.setUsedCards(actor_->cardsUsed());
      goOn();
    });
  };
  if (!card.isCritical) {
    sayYesOrNo();
    return;
  }
  // The pause before the shadow creaks takes no input either.
  auto& creak = addEffect<QuestionEffect>(effectLayer_);
  creak.add<TapFilter>({});
  visit.after(500ms, [&creak, sayYesOrNo] { creak.show(Effect::critical, sayYesOrNo); });
}

void QuestionScene::showTurns(Callback<> goOn) {
  header_.setTurns(actor_->turnLeft());
  addEffect<TurnAnimation>(effectLayer_).show(actor_->turnLeft(), goOn);
}

// Shows the turns falling, say from 5 to 3, then undoes what onStartCheck and startAnswer hid.
// onFailure comes last, so whatever it sets off finds the play screen back in place.
void QuestionScene::showMiss(const QuestionActor::Verdict& verdict) {
  addEffect<MissAnimation>(effectLayer_)
      .show(verdict.penalty.prevTurn, verdict.penalty.turnLeft, [this, verdict] {
        base_.alpha = header_.alpha = 1;
        sheet_.hide();
        history_.show();
        verdict.onFailure();
      });
}

void QuestionScene::exposeCulprit(const QuestionActor::Verdict& verdict) {
  game.analytics.logEvent("question_clear", {{"part_id", params.partId},
                                             {"grade", verdict.result.grade},
                                             {"try_count", actor_->tryCount()}});
  // The header is not in this list, as onStartCheck has already faded it. The wait below equals
  // this fade, so the culprit starts to vanish when the layers are gone.
  for (View* layer : {&base_, &popupLayer_, &cardLayer_, &answerLayer_}) {
    layer->animate({.alpha = 0, .time = 500ms});
  }
  visit.after(500ms, [this, verdict] {
    const BlankedQuestion& question = actor_->blankedQuestion();
    culprit_.animate({.alpha = 0, .time = 1200ms});
    addEffect<AbakuAnimation>(effectLayer_)
        .show(player.characters().findByCharaId(question.charaId),
              SkinCombinations::load(game.files).findOrDefault(question.skinCombinationId).skins,
              [this, verdict] { showResult(verdict); });
  });
}

void QuestionScene::showResult(const QuestionActor::Verdict& verdict) {
  // exposeCulprit faded this layer out, and the result popup lives in it.
  popupLayer_.alpha = 1;
  bg_.alpha = 0;
  // The reward is received before the popup opens, so leaving early does not depend on a tap to
  // collect it.
  verdict.receiveReward();
  const auto openPopup = [this, reward = verdict.result.reward] {
    result_.show(reward, actor_->turnLeft(), actor_->costumes(),
                 [this] { params.onComplete({.isCleared = true, .partId = params.partId}); });
    // The popup gets 200 ms to open beneath the black cover, which is then dropped at once: about
    // 700 ms after the fade to black began.
    visit.after(200ms, [this] { cover_.alpha = 0; });
  };
  cover_.animate({.alpha = 1, .time = 500ms, .onComplete = visit.guard(openPopup)});
}

// Blanks the play at once, so that the effect runs alone, and leaves when it ends.
void QuestionScene::gameOver() {
  for (View* layer : playLayers()) {
    layer->alpha = 0;
  }
  addEffect<QuestionEffect>(effectLayer_).show(Effect::gameOver, [this] { leave(); });
}

}  // namespace

void defineQuestionScene(Game& game) {
  defineScene<QuestionScene>(game, QUESTION_SCENE);
}

}  // namespace zq
