/*
 * Lists the prizes of a box under a heading for each rarity that has any, from the highest down.
 * show() rebuilds the whole table, choosing the row's form by what the product holds: a costume, a
 * background or a conversation. Ownership is read from the bags and logs in options_ at that
 * moment.
 */
#include "view/club_room/fukubiki_detail_popup.hpp"

#include "model/character.hpp"
#include "model/character_log.hpp"
#include "model/club_room/fukubiki.hpp"
#include "model/item_bag.hpp"
#include "view/club_room/costume_parts.hpp"

namespace zq {

FukubikiDetail::FukubikiDetail(Ui& ui, const Options& options)
    : TitledPopup(ui, {.title = ui.tr("ふくびき詳細"), .hideQuestionIcon = true}),
      options_(options) {
  onTapClose = [this] { hide(); };
}

void FukubikiDetail::show(const FukubikiBox& box) {
  tableView.deleteAllRows();
  tableView.scrollToPosition({});
  // Rarities count from 1 and the percent table from 0, so the table's size is also the highest
  // rarity: with 5 entries the loop runs from 5 to 1, and rarity 5 reads entry 4.
  for (int rarity = sizeOf(Fukubiki::rarityToPercent); rarity >= 1; --rarity) {
    const auto products =
        selectIf(box.products, [&](const Product& product) { return product.rarity == rarity; });
    if (!products.empty()) {
      addHeading(rarity);
    }
    for (const Product* product : products) {
      drawProduct(tableView.insertRow(120), *product);
    }
  }
  Popup::show();
}

void FukubikiDetail::hide() {
  // The rows stay until the closing has completed, so the popup does not go blank while it is
  // still in sight.
  Popup::hide({.onComplete = [this] { tableView.deleteAllRows(); }});
}

void FukubikiDetail::addHeading(int rarity) {
  // A blank row separates this rarity from the one above; the first heading needs none.
  if (tableView.getNumRows() > 0) {
    tableView.insertRow(50);
  }
  // Multiplying by 1.0 makes the value floating-point, as the format needs: 5 gives "5.00". The
  // number is then already text, so the translated pattern's "%.2f" has to become "%s" before it
  // is filled.
  const std::string percent = fmt::format("{:.2f}", 1.0 * Fukubiki::rarityToPercent.at(rarity - 1));
  const std::string pattern = replaceAll(tr("%s：確率 %.2f％"), "%.2f", "%s");
  Row& row = tableView.insertRow(50);
  row.addText(zq::fill(pattern, rarityStars(rarity), percent),
              {.x = 20, .y = row.centerY, .fontSize = 28, .color = colors::yellow, .anchorX = 0});
}

void FukubikiDetail::drawProduct(Row& row, const Product& product) {
  if (const auto& costume = product.costume) {
    if (const Character* wearer = options_.characters.findByCharaId(costume->charaId)) {
      drawCostumeRow(
          row, *costume, *wearer, options_.itemBag.costumeBag,
          {.hideLevel = true, .hideLock = true, .onTapCostumeDetail = options_.onTapCostumeDetail});
    }
    // A costume whose wearer is not found leaves its row empty; it must not fall through to the
    // branches for other products.
    return;
  }
  View& plate = addRowPlate(row);
  std::string title;
  std::string owned;
  if (product.bg) {
    plate.addImage(product.bg->imagePath(), {110, 0, 90, 40});
    title = product.bg->name;
    owned = tr("所持数: %d", options_.itemBag.bgBag.howManyNumber(product.productId));
  } else {
    // Reached only without a costume or background, so the product must have a conversation here.
    const Conversation& talk = *product.conversation;
    plate.addFrame(atlas::COMMON, "icon_fanbook.png", {.x = 110, .scale = 0.4});
    title = talk.title.empty() ? tr("タイトル未定") : talk.title;
    owned = tr(options_.characterLogs.isOwnClubRoomLine(talk.getMainChara(), talk.id) ? "取得済み"
                                                                                      : "未取得");
  }
  plate.addText(rarityStars(product.rarity),
                {.x = 220, .y = -20, .fontSize = 22, .color = colors::yellow, .anchorX = 0});
  plate.addText(title, {.x = 220, .y = 16, .fontSize = 28, .anchorX = 0});
  plate.addText(owned, {.x = row.size.width - 50, .fontSize = 24, .anchorX = 1});
}

}  // namespace zq
