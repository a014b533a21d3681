// The questions asked so far and their answers, the newest first.
#pragma once

#include "view/widget/table_view.hpp"

namespace zq {

struct Card;

class QuestionHistory : public View {
public:
  struct Options {
    Callback<> onTapSuspect;
    Callback<> onTapItem;
  };

  QuestionHistory(Ui& ui, const Options& options);

  // Replaces all rows, so it takes the full list and not just the latest card.
  void setUsedCards(const std::vector<Card>& cardsUsed);
  void show() { animate({.alpha = 1, .time = 200ms}); }
  // Fades the alpha and nothing else: the rows stay, and show() brings the same ones back.
  void hide() { animate({.alpha = 0, .time = 200ms}); }

private:
  Image& bg_ = addPositioned(atlas::QUESTION, "history_bg");
  Image& title_ = addPositioned(atlas::QUESTION, "history_title");
  // Takes its x from the background, as the empty text does, so bg_ must stay declared above both.
  TableView& list_ = add<TableView>({.x = bg_.x, .y = -15, .width = 310, .height = 370});
  Text& emptyText_ =
      addText(tr("まだ質問をしていません"),
              {.x = bg_.x, .y = -15, .fontSize = 24, .width = 340, .align = Align::center});
};

}  // namespace zq
