#include "scene/judge.hpp"

#include "model/character.hpp"
#include "model/judge/judge_actor.hpp"
#include "model/product_item_bag.hpp"
#include "scene/container_scene.hpp"
#include "scene/part_scene.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/back_btn.hpp"
#include "view/clock.hpp"
#include "view/give_up.hpp"
#include "view/grade_result.hpp"
#include "view/grade_reward_list.hpp"
#include "view/hint_video.hpp"
#include "view/judge/evidence_choice.hpp"
#include "view/judge/gimmick_start_anim.hpp"
#include "view/judge/header.hpp"
#include "view/judge/proof_anim.hpp"
#include "view/judge/puzzle.hpp"
#include "view/line.hpp"
#include "view/modal.hpp"
#include "view/survey/choice_popup.hpp"

namespace zq {
namespace {

class JudgeScene : public ContainerScene<PartSceneParams> {
public:
  explicit JudgeScene(Game& game);

private:
  void willShow() override;
  void didShow() override;
  void willHide() override;
  void didHide() override { actor_.reset(); }

  void showRewardList();
  void confirmGiveUp();

  void announce(GimmickStartAnim::Type type, Callback<> onComplete);
  void askEvidence(const EvidenceChoice& question, Callback<const std::string&> onSelect);
  void askChoice(const JudgeActor::TimedQuestion& question);
  void askPuzzle(const Puzzle& puzzle, Callback<bool> onAnswer);
  void startCountdown(int limitSeconds, Callback<> onTimeOver);
  void loseSecond();
  void stopCountdown();
  void prove(const JudgeActor::Proof& proof, Callback<> onComplete);
  void fadeControls(double alpha);
  void offerRetry(const JudgeActor::Mistake& mistake);

  std::unique_ptr<JudgeActor> actor_;
  int secondsLeft_ = 0;
  Scope countdown_ = visit.child();

  Image& bg_ = container.addImage("image/ui/bg/bg_chapter_select.jpg",
                                  {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  LineView& lineView_ = container.add<LineView>(
      {.charaY = -50,
       .logButtonX = 580,
       .logButtonY = -300,
       .storyImageParams = {.frameBlurWidth = 380, .frameWidth = 350, .imageWidth = 310}});
  JudgeHeader& header_ = lineView_.headerAreaGroup.add<JudgeHeader>();
  View& proofLayer_ = container.addGroup();
  EvidenceChoiceView& evidenceView_ = container.add<EvidenceChoiceView>();
  ChoicePopup& choicePopup_ = container.add<ChoicePopup>(player.productItemBag());
  PuzzleView& puzzleView_ = container.add<PuzzleView>();
  CountdownClock& clock_ = container.add<CountdownClock>();
  View& titleLayer_ = container.addGroup();
  ItemListPopup& itemList_ = container.add<ItemListPopup>(player.productItemBag());
  RewardListPopup& rewardList_ = container.add<RewardListPopup>();
  GradeResultPopup& result_ = container.add<GradeResultPopup>(tr("裁判クリア報酬確認"));
};

JudgeScene::JudgeScene(Game& game) : ContainerScene(game) {
  for (View* parent : std::initializer_list<View*>{&lineView_.headerAreaGroup, &choicePopup_}) {
    parent->addPositionedButton(atlas::JUDGE, "btn_evidence_ja",
                                {.onTap = [this] { itemList_.show(actor_->getItems()); }});
  }
  lineView_.headerAreaGroup.add<BackBtn>({.onRelease = [this] { confirmGiveUp(); }});
  lineView_.skipButton.moveTo(480, -220);
  choicePopup_.itemButton.isVisible = false;
  choicePopup_.question.y = -130;
}

void JudgeScene::willShow() {
  if (params.partId.empty()) {
    params.partId = "part_1_judge_debug";
  }
  if (params.episodeId.empty()) {
    params.episodeId = "main";
  }
  actor_ = JudgeActor::open(player, params.start());
  if (!actor_) {
    return;
  }
  lineView_.cleanLog();
  lineView_.set({.characters = &player.characters(),
                 .isFullScreen = player.productItemBag().hasRemoveAdsItem()});
  lineView_.storyImage.y = -90;
  lineView_.show();
  fadeControls(1);
  header_.show(actor_->judge().maxMistakeNum, [this] { showRewardList(); });
}

void JudgeScene::didShow() {
  if (!actor_) {
    params.onForceBack();
    return;
  }
  actor_->lineStarted.connect(visit, std::bind_front(&LineView::setLine, &lineView_));
  actor_->evidenceAsked.connect(visit, std::bind_front(&JudgeScene::askEvidence, this));
  actor_->choiceAsked.connect(visit, std::bind_front(&JudgeScene::askChoice, this));
  actor_->puzzleAsked.connect(visit, std::bind_front(&JudgeScene::askPuzzle, this));
  actor_->answerJudged.connect(visit, std::bind_front(&JudgeScene::prove, this));
  actor_->timeRanOut.connect(visit, [](Callback<> onComplete) { onComplete(); });
  actor_->mistakeMade.connect(visit, std::bind_front(&JudgeScene::offerRetry, this));
  actor_->mistakeNumChanged.connect(visit, [this](int count) { header_.setMistake(count); });
  actor_->badEndReached.connect(visit, [this] { params.onBack(); });
  actor_->rewardsReceived.connect(visit, [this](const GradeReward& reward, Callback<> onClosed) {
    result_.show(reward, actor_->remainingTurn(), actor_->costumes(), onClosed);
  });
  actor_->finished.connect(
      visit, [this] { params.onComplete({.isCleared = true, .partId = params.partId}); });
  actor_->start();
}

void JudgeScene::willHide() {
  stopCountdown();
  lineView_.hide();
  evidenceView_.hide();
  choicePopup_.hide();
  puzzleView_.hide();
  itemList_.hide();
  rewardList_.hide();
}

void JudgeScene::showRewardList() {
  rewardList_.setTurnNumber(actor_->remainingTurn());
  rewardList_.show({.rewards = actor_->getRewards(),
                    .isFirstAttempt = actor_->isFirstAttempt(),
                    .costumes = actor_->costumes(),
                    .characters = player.characters()});
}

void JudgeScene::confirmGiveUp() {
  askToGiveUp(ui, visit, actor_->isFirstAttempt(), [this] {
    actor_->retire();
    params.onForceBack();
  });
}

void JudgeScene::announce(GimmickStartAnim::Type type, Callback<> onComplete) {
  auto& title = titleLayer_.add<GimmickStartAnim>();
  title.endWith(visit);
  title.show(type, onComplete);
}

void JudgeScene::askEvidence(const EvidenceChoice& question,
                             Callback<const std::string&> onSelect) {
  announce(GimmickStartAnim::Type::evidence, [this, &question, onSelect] {
    evidenceView_.show(actor_->getItems(), question.question, [this, onSelect](const Item& item) {
      evidenceView_.hide();
      onSelect(item.itemId);
    });
  });
}

void JudgeScene::askChoice(const JudgeActor::TimedQuestion& question) {
  announce(GimmickStartAnim::Type::choice, [this, question] {
    clock_.x = 0;
    if (const auto limit = question.choiceSet.limitSeconds) {
      startCountdown(*limit, [this, question] {
        choicePopup_.hide();
        itemList_.hide();
        question.onTimeOver();
      });
    }
    const auto select = [this, question](const Choice& choice) {
      stopCountdown();
      question.onSelectChoice(choice);
    };
    choicePopup_.show(question.choiceSet, actor_->getItems(),
                      {.onSelect = select, .canDismiss = false});
  });
}

void JudgeScene::askPuzzle(const Puzzle& puzzle, Callback<bool> onAnswer) {
  const auto answer = [this, onAnswer](bool isFound) {
    puzzleView_.hide();
    stopCountdown();
    onAnswer(isFound);
  };
  announce(GimmickStartAnim::Type::choice, [this, &puzzle, answer] {
    clock_.x = -420;  // Beside the picture.
    startCountdown(puzzle.limitSeconds, [answer] { answer(false); });
    puzzleView_.show(
        puzzle, [answer] { answer(true); }, [this] { loseSecond(); });
  });
}

/// Time runs out on a tick only, however many seconds wrong taps have taken.
void JudgeScene::startCountdown(int limitSeconds, Callback<> onTimeOver) {
  secondsLeft_ = limitSeconds;
  clock_.show(limitSeconds);
  countdown_.every(1s, [this, onTimeOver] {
    loseSecond();
    if (secondsLeft_ <= 0) {
      stopCountdown();
      onTimeOver();
    }
  });
}

void JudgeScene::loseSecond() {
  --secondsLeft_;
  clock_.decrease(1);
}

void JudgeScene::stopCountdown() {
  countdown_.cancel();
  clock_.hide();
}

void JudgeScene::prove(const JudgeActor::Proof& proof, Callback<> onComplete) {
  const Judge::Section& section = actor_->getCurrentSection();
  const Character* target = player.characters().findByCharaId(section.targetCharaId);
  if (!target) {
    log::warn("指定されたキャラが存在しません。シートに誤りがある可能性があります。",
              section.targetCharaId);
  }
  fadeControls(0);
  auto& animation = proofLayer_.add<ProofAnim>();
  animation.endWith(visit);
  animation.show(proof, target,
                 SkinCombinations::load(game.files).findOrDefault(section.targetCharaSkin).skins,
                 [this, onComplete] {
                   fadeControls(1);
                   onComplete();
                 });
}

void JudgeScene::fadeControls(double alpha) {
  lineView_.fadeControls(alpha, 200ms);
  lineView_.headerAreaGroup.animate({.alpha = alpha, .time = 200ms});
}

/// The retry never depends on the video having been watched.
void JudgeScene::offerRetry(const JudgeActor::Mistake& mistake) {
  const auto answer = [this, mistake](int button) {
    if (button == 1) {
      mistake.onNotRetry();
      return;
    }
    const Callback<>& retry = mistake.onRetry;
    ui.ads.tryRewardedVideoWithMessage(visit, HINT_PLACEMENT, AdsHelper::REWARD_TRIES,
                                       {retry, retry, retry, retry});
  };
  ui.modal.show(visit, {.message = "失敗しました。リトライしますか？",
                        .buttonLabels = {tr("いいえ"), tr("はい")},
                        .buttonListener = answer});
}

}  // namespace

void defineJudgeScene(Game& game) {
  defineScene<JudgeScene>(game, JUDGE_SCENE);
}

}  // namespace zq
