/*
 * Shows the skill cards of one bond event side by side, with the number owned under each. show
 * builds the columns and remembers their ids; reloadTable then redraws them and works out the
 * bonus from those ids, so it has to follow show and be called again when the user's cards change.
 */
#include "view/bond/skill_card_list.hpp"

#include "config/settings.hpp"
#include "model/character.hpp"
#include "model/user.hpp"
#include "view/modal_variants.hpp"

namespace zq {

SkillCardList::SkillCardList(Ui& ui, User& user)
    : TitledPopup(ui, {.title = ui.tr("特能カード一覧"), .hideTableView = true}), user_(user) {
  onTapClose = [this] { hide(); };
  linkBlock_.addText(tr("未連携の説明"),
                     {.x = 300, .fontSize = 18, .align = Align::right, .anchorX = 1});
  linkBlock_.addButton(
      "3x3_btn_ok_pink.png",
      {.x = 385, .width = 140, .height = 80, .label = tr("連携方法"), .onTap = [&ui] {
         showWebViewModal(ui, ui.settings.vkrConnectionHintUrl);
       }});
  fg.addPanel("line_neon_pink.png", {0, -130, 900, 90}).touchListener = {};
  fg.addMarkedText(
      {.text = tr("特能カードの説明"), .left = -420, .top = 112, .fontSize = 20, .width = 840});
  // The parts added above would otherwise lie over the close button.
  closeButton.toFront();
}

void SkillCardList::show(const KizunaEvent& event, const Character& chara) {
  // Columns and ids are emptied together, so that the bonus counts just the cards on view.
  cards_.deleteAllCols();
  cardIds_.clear();
  for (const SkillCard& card : event.skillCards) {
    cardIds_.push_back(card.cardId);
    // The card is copied, so a later redraw does not depend on the event passed to show.
    cards_.insertCol(280, [this, card](Row& column) { drawCard(column, card); });
  }
  heading_.setText(tr("%s「%s」の特能カード", chara.name, event.name));
  linkBlock_.isVisible = !user_.isVKRConnected();
  Popup::show();
}

void SkillCardList::reloadTable() {
  cards_.reloadData();
  // Until the first call, the text says that the data is still being fetched.
  bonus_.setText(tr("あなたの加算ポイント：*%spt*", user_.getAdditionalFriendPoint(cardIds_)));
  bonus_.showAll();
}

void SkillCardList::drawCard(Row& column, const SkillCard& card) {
  const std::vector<OwnedCard> owned = user_.findCard(card.cardId);
  column.addPanel("3x3_btn_plain.png", {column.centerX, 70, 140, 140});
  column.addFrame(atlas::SKILL_CARD, card.image, {column.centerX, 70, 116, 116});
  column.addText(card.name, {.x = column.centerX,
                             .y = 155,
                             .fontSize = 20,
                             .width = column.size.width - 20,
                             .align = Align::center});
  // A card that the user lacks yields an empty list and is shown as 0.
  column.addText(tr("所持枚数: %s枚", owned.empty() ? 0 : owned.front().num),
                 {column.centerX, 184, 20});
}

}  // namespace zq
