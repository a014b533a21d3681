/*
 * Lays out the hand as columns of a strip that moves by whole pages of five. setCards() clears the
 * old state through hide(), adds a column for each card, works out the number of pages and goes to
 * the first. From there the arrows turn the pages through goToPage(), which settles the page index
 * and the arrows when the scroll ends. Taps on cards, arrows and the draw button go out through
 * the options.
 */
#include "view/question/card_list.hpp"

#include "core/random.hpp"
#include "extension/transition.hpp"
#include "model/question/question_actor.hpp"
#include "view/effect_view.hpp"
#include "view/number_image.hpp"
#include "view/question/card_colors.hpp"

namespace zq {
namespace {

constexpr double ARROW_DISTANCE = 276;

/// Marks a critical card once it has been revealed.
class Sparkle : public EffectView {
public:
  explicit Sparkle(Ui& ui) : EffectView(ui) {
    setScale(0.8);
    playLoop(borrow("effect_kirapachi"), "critical_card_loop");
  }

  /// It reaches over the neighbouring cards, and must not come between them and a touch.
  void collectHits(Vec2, std::vector<DisplayObject*>&) override {}
};

}  // namespace

CardList::CardList(Ui& ui, const Options& options) : View(ui), options_(options) {
  addPositioned(atlas::QUESTION, "question_description_line");
  addPositioned(atlas::QUESTION, "question_description_ja");
  addPositionedButton(atlas::QUESTION, "btn_draw_card", {.scale = 0.78, .onTap = options.onTapDraw})
      .setLabelImage(addFrame(atlas::QUESTION, "btn_draw_card_ja"));
  drawTip_.addPanel("3x3_balloon_plain.png", {.width = 200, .height = 80, .color = colors::red});
  drawTip_.addFrame(atlas::COMMON, "balloon_plain_tail", {.y = 44, .color = colors::red});
  drawTip_.addText(tr("カードを引く"), {.fontSize = 24});
  hide();
}

void CardList::setCards(const QuestionActor& actor) {
  hide();
  const std::vector<Card>& cards = actor.cardsInHand();
  for (const Card& card : cards) {
    // A critical card sparkles only once the actor counts the critical card of its level as open.
    addCard(card, card.isCritical && actor.isCriticalCardOpen(card.level));
  }
  count_.setText(tr("%s枚", cards.size()));
  // Rounds up: 5 cards make one page and 6 make two. An empty hand makes 0, which keeps the right
  // arrow hidden, as page 1 is not below it.
  maxPageIndex_ = (sizeOf(cards) + CARDS_IN_PAGE - 1) / CARDS_IN_PAGE;
  goToPage(1);
  if (cards.empty() && actor.canTakeCards()) {
    drawTip_.isVisible = true;
    // Set afresh each time, because a loop that was stopped midway leaves the tip somewhere else.
    drawTip_.y = 105;
    loop(drawTip_, {.y = 115, .time = 400ms});
  }
  // The arrows rest 276 to either side of the strip's centre, at -332 and 220, and sway 5 towards
  // it. Their places are set anew for every hand, or an interrupted sway would shift them a little
  // further each time.
  for (const auto& [arrow, direction] : {std::pair{&leftArrow_, -1}, {&rightArrow_, 1}}) {
    arrow->x = STRIP_CENTER.x + direction * ARROW_DISTANCE;
    loop(*arrow, {.x = arrow->x - direction * 5, .time = 400ms, .tag = "sway"});
  }
}

void CardList::hide() {
  strip_.deleteAllCols();
  cancelTagged("sway");
  drawTip_.cancelAnimations();
  drawTip_.isVisible = leftArrow_.isVisible = rightArrow_.isVisible = false;
}

void CardList::addCard(const Card& card, bool isSparkling) {
  Row& column = strip_.insertCol(CARD_WIDTH);
  View& group = column.addGroup(column.centerX, column.centerY + 5);
  Button& button = group.addFrameButton(atlas::QUESTION, "questioncard",
                                        {.scale = 0.6, .color = colorsOfLevel(card.level).card});
  // Inside the button, or a touch on them would go to the strip.
  View& face = button.addGroup();
  // Cancels the button's scale of 0.6, so the sizes and offsets inside the face count at full
  // scale.
  face.setScale(1 / 0.6);
  face.addText(tr("Lv."), {.y = -24, .fontSize = 24});
  face.add<NumberImage>({.number = card.level, .y = 18, .scale = 0.6, .prefix = "simple"});
  if (isSparkling) {
    group.add<Sparkle>();
  }
  Weak<Image> badge;
  if (!card.isChecked) {
    badge = face.addFrame(atlas::COMMON, "icon_new",
                          {.x = -48, .y = -70, .scale = 0.7, .anchorX = 0, .anchorY = 0});
  }
  // Columns count from 1 through the whole hand, slots from 1 on each page: column 5 is slot 5,
  // column 6 is slot 1 again. The handler holds a copy of the card, so it does not depend on the
  // actor's hand staying as it is.
  button.onTap = [this, card, badge, slot = (column.index - 1) % CARDS_IN_PAGE + 1]() mutable {
    options_.tapCard(card, slot);
    badge.remove();
    options_.checkCard(card);
  };
  // A random time for each card keeps the cards from bobbing in step.
  loop(group, {.y = column.centerY - 5,
               .time = Duration(ui.random.between(600, 1000)),
               .easing = inOutSine});
}

// Runs while the members are still being initialised, so its body may use only those declared
// before the arrows, as `strip_` is. `pageIndex_` comes later and is read only when the arrow is
// tapped.
Button& CardList::addArrow(int direction) {
  const auto turnPage = [this, direction] {
    goToPage(pageIndex_ + direction);
    options_.tapArrow();
  };
  Button& arrow = addFrameButton(atlas::COMMON, "arrow_switching",
                                 {.y = STRIP_CENTER.y, .scale = 0.9, .onTap = turnPage});
  // One frame serves both directions and is turned round for the right.
  arrow.rotation = direction > 0 ? 180 : 0;
  return arrow;
}

void CardList::goToPage(int page) {
  // With the arrows hidden during the scroll, no tap can count from the old `pageIndex_`, which
  // changes only at the end.
  leftArrow_.isVisible = rightArrow_.isVisible = false;
  // Page 1 lies at 0 and page 3 at -1000, two pages of 500 to the left.
  strip_.scrollToPosition({-(page - 1) * CARDS_IN_PAGE * CARD_WIDTH, 0}, 100ms, [this, page] {
    pageIndex_ = page;
    updateArrows();
  });
}

void CardList::updateArrows() {
  leftArrow_.isVisible = pageIndex_ > 1;
  rightArrow_.isVisible = pageIndex_ < maxPageIndex_;
}

}  // namespace zq
