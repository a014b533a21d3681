// The questioning screen's opening and the player's requests.
#include "scene/question_scene.hpp"

#include "config/settings.hpp"
#include "model/character.hpp"
#include "model/product_item_bag.hpp"
#include "model/tutorial.hpp"
#include "scene/question.hpp"
#include "util/analytics.hpp"
#include "util/audio_manager.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/give_up.hpp"
#include "view/question/title_card.hpp"

namespace zq {
namespace {

constexpr const char* CULPRIT_ID = "ネムリ";
// Marks the opening tutorials as completed in the player's record, so introduce shows them once.
constexpr const char* INTRODUCTION_KEY = "aboutQuestionPart";
constexpr const char* GOAL_TUTORIAL = "尋問：尋問の目的と流れ";
constexpr const char* REWARD_TUTORIAL = "尋問：ターン数と報酬";
constexpr Duration ANSWER_PROMPT_INTERVAL = 180s;

}  // namespace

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
  // The router always names a part; the developer's practice serves a screen opened bare.
  if (params.partId.empty()) {
    params.partId = "sample_part_1_judge1";
  }
  // Tested apart from the part, so a caller that names only a part still gets an episode. Both
  // must be filled before params.start() is read, and the part id is used again in the analytics
  // events.
  if (params.episodeId.empty()) {
    params.episodeId = "main";
  }
  cover_.cancelAnimations();
  cover_.alpha = 1;
  // A failed open ends the preparation here, with the cover still opaque; didShow then goes back
  // to the chapter list.
  actor_ = QuestionActor::open(player, params.start());
  if (!actor_) {
    return;
  }
  // Animations are stopped before alpha is set, or a leftover fade could hide a layer again.
  for (View* layer : playLayers()) {
    layer->cancelAnimations();
    layer->alpha = 1;
  }
  helper_.show(player.characters().findByCharaId(GUIDE_CHARA_ID));
  culprit_.show(player.characters().findByCharaId(CULPRIT_ID), "尋問_拘束");
  header_.setQuestion(actor_->blankedQuestion().question);
  header_.setTurns(actor_->turnLeft());
  history_.setUsedCards(actor_->cardsUsed());
  history_.show();
  hand_.setCards(*actor_);
  const auto onStartCheck = [this] {
    header_.animate({.alpha = 0, .time = 200ms});
    history_.hide();
  };
  sheet_.set(actor_->blankedQuestion(), onStartCheck,
             [this](const AnswerSheet::Choices& choices) { actor_->checkAnswer(choices); });
  // Answering had begun before this visit, so the table gives way to the sheet at once.
  if (actor_->isAnswerStarted()) {
    base_.alpha = 0;
    sheet_.show();
  }
  criticalButton_.isVisible = actor_->isCriticalChance();
  // Connected after the layout, so the handlers find every view already filled from the actor.
  listenToActor();
  ui.bgm.play("audio/bgm/tenpoup8.mp3");
}

void QuestionScene::didShow() {
  if (!actor_) {
    leave();
    return;
  }
  auto& card = addEffect<QuestionTitleCard>(popupLayer_, actor_->blankedQuestion().question);
  // The introduction waits for the title card, which itself waits for the start effect when the
  // part is begun anew.
  const auto startCard = [this, &card] { card.start([this] { introduce(); }); };
  if (params.isStartOver) {
    addEffect<QuestionEffect>(effectLayer_).show(Effect::start, startCard);
  } else {
    startCard();
  }
  cover_.animate({.alpha = 0, .time = 50ms, .delay = 50ms});
  ui.ads.idleAdsIntervalSec = game.settings.idleAdsIntervalSecWhenQuestion;
}

void QuestionScene::willHide() {
  // Undoes the interval that didShow set for the questioning.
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
  // The actor outlives willHide, so nothing that runs during the hiding finds it gone.
  actor_.reset();
  culprit_.hide();
  helper_.hide();
  answerPrompt_.hide();
  balloon_.hide();
  hand_.hide();
}

bool QuestionScene::onKey(const KeyEvent& key) {
  if (key.isPressOf("v") && actor_) {
    // Spells the flags out as words for the log, one for each entry: true, false, false for a list
    // whose first card alone is open.
    std::vector<std::string> opened;
    for (const bool isOpen : actor_->isCriticalCardOpenAtLevel()) {
      opened.emplace_back(isOpen ? "true" : "false");
    }
    log::print(actor_->turnLeft(), actor_->tryCount(), actor_->isAnswerStarted(), actor_->level(),
               opened);
  }
  return false;
}

void QuestionScene::listenToActor() {
  actor_->refused.connect(visit, std::bind_front(&QuestionScene::tellRefusal, this));
  actor_->cardsTaken.connect(visit, [this](const std::vector<Card>&, Callback<> goOn) {
    balloon_.hide();
    hand_.setCards(*actor_);
    goOn();
  });
  actor_->cardUsed.connect(visit, std::bind_front(&QuestionScene::showAnswerTo, this));
  actor_->turnDecremented.connect(visit, [this](QuestionActor::TurnChange change, Callback<> goOn) {
    // goOn is passed on only while turns remain; at 0 the flow stops here and gameOver takes over.
    if (change.turnLeft > 0) {
      showTurns(goOn);
    } else {
      header_.setTurns(0);
      gameOver();
    }
  });
  actor_->levelIncremented.connect(visit, [this](QuestionActor::LevelUpBy by, Callback<> goOn) {
    log::print(by == QuestionActor::LevelUpBy::card ? "card" : "deck");
    // The hand was laid out before the rise, when other cards could still be drawn.
    levelUp_.show(by, [this, goOn] {
      hand_.setCards(*actor_);
      goOn();
    });
  });
  actor_->criticalCardOpened.connect(visit, [this] {
    hand_.setCards(*actor_);
    balloon_.hideUnlessOnFirstPage(actor_->cardsInHand());
  });
  // The button may appear or vanish with any counted action, so it is asked for again each time.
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
  // The visit's guard drops a hiding that comes after the visit has ended, which would otherwise
  // record the introduction as seen and begin play.
  tutorial_.show({.tutorialIds = {GOAL_TUTORIAL, REWARD_TUTORIAL}, .onHidden = visit.guard([this] {
                    player.tutorial().clear(INTRODUCTION_KEY);
                    beginPlay();
                  })});
}

void QuestionScene::beginPlay() {
  showTurns([this] { helper_.showText(); });
  // Reminds the player every 180 seconds, unless the preview is open or the answer has begun.
  visit.every(ANSWER_PROMPT_INTERVAL, [this] {
    if (!actor_->isAnswerStarted() && !preview_.isShown()) {
      answerPrompt_.show();
    }
  });
}

void QuestionScene::offer(CardAction action, Callback<QuestionActor::ActionOptions> onAccepted) {
  offerCardAction(ui, visit, *actor_,
                  {action, [this](const std::string& type) { logVideo(type); }, onAccepted});
}

void QuestionScene::lookAtCard(const Card& card, int slot) {
  // Holds its own copy of the card, since it runs only after the player has asked and the offer
  // has been accepted.
  const auto ask = [this, card](QuestionActor::ActionOptions options) {
    actor_->useCard(card, options);
    balloon_.hide();
  };
  balloon_.show(card, slot, [this, ask] { offer(CardAction::ask, ask); });
}

void QuestionScene::offerCriticalChance() {
  // The chance is refused during an answer with an alert; the button itself stays in place.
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
  // Nothing is committed yet: the notice in attention_ comes between the preview and startAnswer.
  preview_.show(actor_->blankedQuestion(), [this] { attention_.show(); });
}

void QuestionScene::startAnswer() {
  preview_.hide();
  // From this call on the actor counts the answer as begun, which willShow, the prompt and the
  // critical chance all consult.
  actor_->startAnswer();
  base_.alpha = 0;
  sheet_.show();
}

void QuestionScene::showRewardList() {
  // The popup needs the turns left before it is shown, as they are not among the values passed to
  // show.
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
  // A try count of 1 means the first attempt, which the question to the player takes into account.
  // On a yes, the saved play is cleared before the game over effect.
  askToGiveUp(ui, visit, actor_->tryCount() == 1, [this] {
    actor_->clearSaveData();
    gameOver();
  });
}

void defineQuestionScene(Game& game) {
  defineScene<QuestionScene>(game, QUESTION_SCENE);
}

}  // namespace zq
