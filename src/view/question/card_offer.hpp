// Confirming a draw or an ask: for a turn, or free after a video.
#pragma once

#include "model/question/question_actor.hpp"

namespace zq {

class Ui;

enum class CardAction { draw, ask };

struct CardOffer {
  CardAction action = CardAction::draw;
  /// The player has chosen the video; it is told the reason, as analytics names it.
  Callback<const std::string&> onVideoChosen;
  Callback<QuestionActor::ActionOptions> onAccepted;
};

/// Opens the modal that fits the state of the attempt.
void offerCardAction(Ui& ui, Scope& owner, const QuestionActor& actor, const CardOffer& offer);

}  // namespace zq
