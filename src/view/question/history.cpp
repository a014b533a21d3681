/*
 * Rebuilds the whole list from the cards used each time it is set, rather than adding the newest
 * one. The two buttons are made once and call straight back into the options.
 */
#include "view/question/history.hpp"

#include <ranges>

#include "model/question/card.hpp"
#include "view/survey/item_button.hpp"

namespace zq {

QuestionHistory::QuestionHistory(Ui& ui, const Options& options) : View(ui) {
  addPositionedButton(atlas::COMMON, "btn_suspect", {.onTap = options.onTapSuspect})
      .setLabelImage(addFrame(atlas::COMMON, "suspect_ja"));
  addItemButton(*this, {550, 230}, options.onTapItem);
}

// The cards must come oldest first, since they are walked backwards to put the newest on top.
void QuestionHistory::setUsedCards(const std::vector<Card>& cardsUsed) {
  list_.deleteAllRows();
  for (const Card& card : std::views::reverse(cardsUsed)) {
    Row& row = list_.insertRow(110);
    const Box question =
        row.addText(card.question,
                    {.x = 15, .fontSize = 20, .width = 280, .anchorX = 0, .anchorY = 0})
            .bounds();
    // A question may wrap to several lines, so the arrow is placed by its measured box: if that
    // ends at y 50, the arrow starts at 55. The answer then follows 4 to the right of the arrow.
    const Box arrow =
        row.addText(
               "→",
               {.x = 15, .y = question.bottom() + 5, .fontSize = 22, .anchorX = 0, .anchorY = 0})
            .bounds();
    row.addText(tr(card.isYes ? "YES" : "NO"),
                {.x = arrow.right() + 4,
                 .y = arrow.y,
                 .fontSize = 22,
                 .color = card.isYes ? Color::rgb(251, 57, 58) : Color::rgb(48, 168, 237),
                 .anchorX = 0,
                 .anchorY = 0});
  }
  // Back to the top, where the newest card is, wherever the list was scrolled before.
  list_.scrollToPosition({});
  emptyText_.isVisible = cardsUsed.empty();
}

}  // namespace zq
