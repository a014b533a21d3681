// The hand of question cards, a page at a time, and the button that draws one.
#pragma once

#include "view/button.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class QuestionActor;
struct Card;

class CardList : public View {
public:
  static constexpr int CARDS_IN_PAGE = 5;
  static constexpr double CARD_WIDTH = 100;
  static constexpr Vec2 STRIP_CENTER{-56, 95};

  struct Options {
    Callback<> onTapDraw;
    /// With its slot on the page, from 1.
    Callback<const Card&, int> tapCard;
    /// Marks a tapped card seen, once its badge is gone, and saves that.
    Callback<const Card&> checkCard;
    Callback<> tapArrow;
  };

  CardList(Ui& ui, const Options& options);

  /// Draws the actor's hand anew, on its first page.
  void setCards(const QuestionActor& actor);
  /// Stops everything that moves.
  void hide();

private:
  void addCard(const Card& card, bool isSparkling);
  Button& addArrow(int direction);
  void goToPage(int page);
  void updateArrows();

  Options options_;
  Image& title_ = addPositioned(atlas::QUESTION, "questioncard_title_ja");
  Text& count_ =
      addText("", {.x = title_.bounds().right(), .y = title_.y + 6, .fontSize = 24, .anchorX = 0});
  HorizontalTableView& strip_ = add<HorizontalTableView>({.x = STRIP_CENTER.x,
                                                          .y = STRIP_CENTER.y,
                                                          .width = CARDS_IN_PAGE * CARD_WIDTH,
                                                          .height = 160,
                                                          .hideScrollBar = true,
                                                          .horizontalScrollDisabled = true});
  Button& leftArrow_ = addArrow(-1);
  Button& rightArrow_ = addArrow(1);
  View& drawTip_ = addGroup(210, 0);
  int pageIndex_ = 1;
  int maxPageIndex_ = 0;
};

}  // namespace zq
