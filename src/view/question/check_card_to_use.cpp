/*
 * Shows one card of a list at a time. Both arrows go through turnTo(), which wraps the index and
 * redraws the card, its question and the page count. show() stores the actor and the options that
 * turnTo() and ask() read, so it has to come first. Asking goes on to offerCardAction(), and the
 * popup hides when that is accepted.
 */
#include "view/question/check_card_to_use.hpp"

#include "view/number_image.hpp"
#include "view/question/card_colors.hpp"

namespace zq {

CheckCardToUse::CheckCardToUse(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("カード確認"),
                       .hideClose = true,
                       .hideQuestionIcon = true,
                       .hideTableView = true}) {
  fg.addText(tr("質問できる内容"),
             {.x = -170, .y = -130, .fontSize = 28, .color = colors::yellow, .anchorX = 0});
  // One frame serves both sides: for -1 it stands at x -470 as drawn, for 1 at x 470, turned by
  // 180 degrees.
  for (const int step : {-1, 1}) {
    const auto turn = [this, step] { turnTo(options_.index + step); };
    fg.addFrameButton(atlas::COMMON, "arrow_switching",
                      {.x = step * 470.0, .y = -50, .onTap = turn})
        .rotation = step > 0 ? 180 : 0;
  }
  fg.addButton(
      "3x3_btn_cancel.png",
      {.x = -150, .y = 170, .width = 240, .label = tr("戻る"), .onTap = [this] { hide(); }});
  fg.addButton(
      "3x3_btn_ok_pink.png",
      {.x = 150, .y = 170, .width = 240, .label = tr("質問する！"), .onTap = [this] { ask(); }});
}

void CheckCardToUse::show(const QuestionActor& actor, Options options) {
  if (options.cards.empty()) {
    return;
  }
  actor_ = &actor;
  options_ = std::move(options);
  turnTo(options_.index);
  Popup::show();
}

void CheckCardToUse::turnTo(int index) {
  const int count = sizeOf(options_.cards);
  // In C++ the remainder of a negative number is negative, so count is added before the second
  // one: with 5 cards, index -1 gives -1, then 4, the last card. A count of 0 would divide by
  // zero, so show() returns early without cards.
  options_.index = (index % count + count) % count;
  const Card& card = options_.cards[options_.index];
  art_.removeChildren();
  art_.addFrame(atlas::QUESTION, "questioncard", {.color = colorsOfLevel(card.level).card});
  art_.addText(tr("Lv."), {.y = -40, .fontSize = 40});
  art_.add<NumberImage>({.number = card.level, .y = 30, .prefix = "simple"});
  question_.setText(card.question);
  page_.setText(fill("%d / %d", options_.index + 1, count));
}

void CheckCardToUse::ask() {
  if (!isShown()) {
    return;
  }
  // The card is copied at the tap, so the one that gets used is the one that showed then, even if
  // index changes before the offer is accepted.
  const auto use = [this, card = options_.cards[options_.index]](QuestionActor::ActionOptions how) {
    hide();
    options_.onUse(card, how);
  };
  offerCardAction(
      ui, scope(), *actor_,
      {.action = CardAction::ask, .onVideoChosen = options_.onVideoChosen, .onAccepted = use});
}

}  // namespace zq
