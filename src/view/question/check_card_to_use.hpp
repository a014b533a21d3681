// Leafs through question cards, one at a time, and offers to ask the one that shows.
#pragma once

#include "model/question/card.hpp"
#include "view/question/card_offer.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class CheckCardToUse : public TitledPopup {
public:
  struct Options {
    std::vector<Card> cards;
    /// The card to start at, counted from 0.
    int index = 0;
    /// As in a `CardOffer`.
    Callback<const std::string&> onVideoChosen;
    Callback<const Card&, QuestionActor::ActionOptions> onUse;
  };

  explicit CheckCardToUse(Ui& ui);

  /// The actor must outlive the showing. Without cards nothing opens.
  void show(const QuestionActor& actor, Options options);

private:
  void turnTo(int index);
  void ask();

  const QuestionActor* actor_ = nullptr;
  Options options_;

  View& art_ = fg.addGroup(-300, -50);
  Text& question_ = fg.addText(
      "", {.x = -170, .y = -85, .fontSize = 26, .width = 570, .anchorX = 0, .anchorY = 0});
  Text& page_ = fg.addText("", {.y = 90, .fontSize = 24});
};

}  // namespace zq
