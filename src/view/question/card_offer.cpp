/*
 * Decides what a player must agree to before a card is drawn or used. The action picks the
 * wording, the actor's state picks one dialog, and the dialog's buttons lead to the callbacks of
 * the offer. Acceptance arrives through onAccepted, either directly or after a video, in which
 * case `noDecrementTurn` is set.
 */
#include "view/question/card_offer.hpp"

#include "view/hint_video.hpp"
#include "view/modal.hpp"
#include "view/modal_variants.hpp"
#include "view/ui.hpp"

namespace zq {
namespace {

/// Dictionary keys, but for the two analytics types.
struct Wording {
  const char* whileAnswering;
  const char* lastTurn;
  // The two type strings are handed to onVideoChosen as they are, without ui.tr().
  const char* lastTurnType;
  const char* luckyChance;
  const char* withoutVideo;
  const char* luckyChanceType;
  const char* plain;
  const char* confirm;
};

constexpr Wording DRAW{.whileAnswering = "回答を完了するまで新たにカードを引くことはできません",
                       .lastTurn = "最終ターンカードを引く説明",
                       .lastTurnType = "take_card",
                       .luckyChance = "ラッキーチャンスの説明カードを引く",
                       .withoutVideo = "CMを見ずにカードを引く",
                       .luckyChanceType = "lucky_chance_take_card",
                       .plain = "カードを引く説明",
                       .confirm = "カードを引く"};

constexpr Wording ASK{.whileAnswering = "回答を完了するまで新たにカードを使用することはできません",
                      .lastTurn = "最終ターンカードを使う説明",
                      .lastTurnType = "is_last_use_card",
                      .luckyChance = "ラッキーチャンスの説明カードを使う",
                      .withoutVideo = "CMを見ずにカードを使う",
                      .luckyChanceType = "lucky_chance_use_card",
                      .plain = "カードを使う説明",
                      .confirm = "カードを使う"};

}  // namespace

// The actor is read only now, so the state at the opening of the dialog counts, not the one at the
// tap. `ui` and `owner` are kept by reference in the handlers and must outlast the dialog, while
// the offer is copied.
void offerCardAction(Ui& ui, Scope& owner, const QuestionActor& actor, const CardOffer& offer) {
  const Wording& words = offer.action == CardAction::draw ? DRAW : ASK;
  const auto refuse = [&](const char* key) {
    ui.modal.show(owner, {.message = ui.tr(key), .buttonLabels = {ui.tr("OK")}});
  };
  // onVideoChosen reports the choice before the video starts; onAccepted waits for the callback of
  // watchHintVideo().
  const auto payWithVideo = [&ui, &owner, offer](const char* type) {
    offer.onVideoChosen(type);
    watchHintVideo(ui, owner, [offer] { offer.onAccepted({.noDecrementTurn = true}); });
  };

  // The order matters. An answer in progress refuses both actions, and a full hand refuses only
  // drawing. The last turn is tested before the lucky chance, so if both hold, the player is not
  // offered the way without a video.
  if (actor.isAnswerStarted()) {
    refuse(words.whileAnswering);
  } else if (offer.action == CardAction::draw && !actor.canTakeCards()) {
    refuse("これ以上カードを引けません");
  } else if (actor.isLastTurn()) {
    // There is a single button, so its number is ignored and the video is the only way to go on.
    showVerticalModal(ui, owner,
                      {.message = ui.tr(words.lastTurn),
                       .buttonLabels = {ui.tr("CMを見る")},
                       .buttonListener = [=] { payWithVideo(words.lastTurnType); }});
  } else if (actor.isLuckyChance()) {
    // Buttons count from 1 in the order of their labels: 1 accepts without a video, and any other
    // number leads to the video.
    const auto choose = [=](int button) {
      button == 1 ? offer.onAccepted({}) : payWithVideo(words.luckyChanceType);
    };
    showLuckyChance(ui, owner,
                    {.message = ui.tr(words.luckyChance),
                     .buttonLabels = {ui.tr(words.withoutVideo), ui.tr("CMを見る")},
                     .buttonListener = choose});
  } else {
    // Here button 1 is the cancel button, so only 2 accepts and anything else leaves things as
    // they are.
    const auto choose = [offer](int button) {
      if (button == 2) {
        offer.onAccepted({});
      }
    };
    ui.modal.show(owner, {.message = ui.tr(words.plain),
                          .buttonLabels = {ui.tr("キャンセル"), ui.tr(words.confirm)},
                          .buttonListener = choose});
  }
}

}  // namespace zq
