// How the questioning screen plays what its actor decides: answers, turns, misses and the end.
#include "model/character.hpp"
#include "model/skin_combination.hpp"
#include "scene/question_scene.hpp"
#include "util/analytics.hpp"
#include "view/modal.hpp"
#include "view/question/abaku_animation.hpp"
#include "view/question/miss_animation.hpp"
#include "view/question/turn_animation.hpp"

namespace zq {

// Only tells the player why; no state changes here. Two refusals use the native dialog, while the
// third uses the game's own modal, which is bound to the visit.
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

// Logs the question, plays the answer and then refreshes the views. A critical card gets a pause
// and a creak first.
void QuestionScene::showAnswerTo(const Card& card, Callback<> goOn) {
  game.analytics.logEvent("question_use_card",
                          {{"part_id", params.partId}, {"question", card.question}});
  // isYes is copied out of the card because a critical card's answer plays long after this call
  // has returned, when the reference may no longer be good.
  const auto sayYesOrNo = [this, goOn, isYes = card.isYes] {
    addEffect<QuestionEffect>(effectLayer_).show(isYes ? Effect::yes : Effect::no, [this, goOn] {
      // Refreshed only at the end of the effect, so the hand and history do not give the answer
      // away while it plays.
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
  // For a critical card the order is 500 ms of silence, the creak, then yes or no, then goOn. The
  // timer and the effect belong to the same visit, so the captured reference is not used after the
  // visit has ended.
  visit.after(500ms, [&creak, sayYesOrNo] { creak.show(Effect::critical, sayYesOrNo); });
}

void QuestionScene::showTurns(Callback<> goOn) {
  // The header already shows the new count while the animation announces it.
  header_.setTurns(actor_->turnLeft());
  addEffect<TurnAnimation>(effectLayer_).show(actor_->turnLeft(), goOn);
}

void QuestionScene::showMiss(const QuestionActor::Verdict& verdict) {
  // The verdict is captured by value, since the callback runs after the caller's reference may be
  // gone.
  addEffect<MissAnimation>(effectLayer_)
      .show(verdict.penalty.prevTurn, verdict.penalty.turnLeft, [this, verdict] {
        // The sheet is emptied before it is hidden, so the next attempt starts blank. onFailure
        // comes last because it hands control back, and the play screen must be in place by then.
        base_.alpha = header_.alpha = 1;
        sheet_.reset();
        sheet_.hide();
        history_.show();
        verdict.onFailure();
      });
}

void QuestionScene::exposeCulprit(const QuestionActor::Verdict& verdict) {
  game.analytics.logEvent("question_clear", {{"part_id", params.partId},
                                             {"grade", verdict.result.grade},
                                             {"try_count", actor_->tryCount()}});
  // The background and the culprit are not faded here; they stay in sight until showResult clears
  // them.
  for (View* layer : {&base_, &popupLayer_, &cardLayer_, &answerLayer_}) {
    layer->animate({.alpha = 0, .time = 500ms});
  }
  // The wait equals the fade time above, so the animation starts on emptied layers. Change the two
  // together.
  visit.after(500ms, [this, verdict] {
    const BlankedQuestion& question = actor_->blankedQuestion();
    addEffect<AbakuAnimation>(effectLayer_)
        .show(player.characters().findByCharaId(question.charaId),
              SkinCombinations::load(game.files).findOrDefault(question.skinCombinationId).skins,
              [this, verdict] { showResult(verdict); });
  });
}

void QuestionScene::showResult(const QuestionActor::Verdict& verdict) {
  // exposeCulprit faded this layer to 0, and the result popup lives in it, so without this line
  // the popup would open unseen.
  popupLayer_.alpha = 1;
  bg_.alpha = 0;
  culprit_.alpha = 0;
  // Called at once, before the cover begins to fade, so receiving the reward does not depend on
  // the popup being opened or closed.
  verdict.receiveReward();
  const auto openPopup = [this, reward = verdict.result.reward] {
    result_.show(reward, actor_->turnLeft(), actor_->costumes(),
                 [this] { params.onComplete({.isCleared = true, .partId = params.partId}); });
    visit.after(200ms, [this] { cover_.alpha = 0; });
  };
  // The cover takes 500 ms to turn black, the popup then opens beneath it, and 200 ms later the
  // cover is cleared, about 700 ms after the start.
  cover_.animate({.alpha = 1, .time = 500ms, .onComplete = visit.guard(openPopup)});
}

void QuestionScene::gameOver() {
  // The layers vanish at once, without a fade, and the end of the effect leads out of the scene.
  for (View* layer : playLayers()) {
    layer->alpha = 0;
  }
  addEffect<QuestionEffect>(effectLayer_).show(Effect::gameOver, [this] { leave(); });
}

}  // namespace zq
