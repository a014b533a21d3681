/*
 * Lists the presents that can be received and asks for confirmation before passing a choice to
 * `onTapReceive_`. Each row is given to the table as a drawing function, and `drawRow` reads the
 * received state from `user_` each time it runs. That is how a row changes after a present is
 * taken: the receiver runs, the table reloads and the row draws a note in place of its buttons.
 */
#include "view/present_box.hpp"

#include "model/user.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

constexpr int MAX_COLUMNS = 3;

struct WalletLook {
  std::string_view itemId;
  const char* name;
  const char* icon;
};

// A wallet item without an entry here gets no label, icon or button of its own.
constexpr std::array<WalletLook, 3> WALLET_LOOKS{
    {{ItemEntry::MONEY, "zazi", "icon_money"},
     {ItemEntry::LIFE_TICKET, "ライフチケット", "icon_life_ticket"},
     {ItemEntry::FUKUBIKIKEN, "ガチャ券", "icon_ticket"}}};

}  // namespace

PresentBox::PresentBox(Ui& ui, const User& user, Receiver onTapReceive)
    : TitledPopup(ui, {.title = ui.tr("プレゼントBOX"), .panelHeight = 500, .panelY = 0}),
      user_(user),
      onTapReceive_(std::move(onTapReceive)) {
  onTapQuestionIcon = [this] {
    // The box leads to no shop, so a page's "ショップへ" only closes the pages.
    tutorial_.show({.tutorialIds = {"マネーについて", "福引券について", "ライフについて"},
                    .onAction = [this](const std::string&) { tutorial_.hide(); }});
  };
}

void PresentBox::show(const PopupTransition& transition) {
  tableView.deleteAllRows();
  for (const UserPresent& present : user_.getReceivablePresents()) {
    // The function copies `present`, because it runs again on reloads, long after this loop.
    // Selectable rows are 40 higher to fit the hint line.
    tableView.insertRow(present.isSelectable ? 200 : 160,
                        [this, present](Row& row) { drawRow(row, present); });
  }
  emptyText_.isVisible = tableView.getNumRows() == 0;
  Popup::show(transition);
  tableView.scrollToIndex(1, 100ms);
}

// Empty when the item is unknown. A fanbook is labelled by its name alone, a wallet item with its
// number, such as "zazi: 500枚".
std::optional<PresentBox::Look> PresentBox::lookOf(const ItemEntry& item) const {
  if (item.type == ItemEntry::TYPE_FANBOOK) {
    const Fanbook* fanbook = fanbooks_.findByItemId(item.itemId);
    return fanbook ? std::optional(Look{fanbook->name, "icon_fanbook"}) : std::nullopt;
  }
  const WalletLook* look = findBy(WALLET_LOOKS, &WalletLook::itemId, item.itemId);
  return look ? std::optional(Look{tr("%s: %d枚", look->name, item.num), look->icon})
              : std::nullopt;
}

void PresentBox::drawRow(Row& row, const UserPresent& present) {
  const bool isReceived = user_.isReceivedPresent(present.presentId);
  const int columns = std::min(sizeOf(present.items), MAX_COLUMNS);
  // Counted from the bottom, so items and buttons keep their distance in both row heights: y is 85
  // in a row of 200 and 45 in one of 160.
  const double itemY = row.size.height - 115;
  row.addPanel("3x3_story_popup.png",
               {row.centerX, row.centerY, row.size.width, row.size.height - 6});
  if (present.isSelectable) {
    row.addText(tr("次のうち１つを選んでください"),
                {.x = row.centerX, .y = 36, .fontSize = 24, .color = colors::blue});
  }

  for (int column = 0; column < columns; ++column) {
    const ItemEntry& item = present.items[column];
    const auto look = lookOf(item);
    if (!look) {
      continue;
    }
    // Spreads the columns evenly around the centre: offsets are -310, 0 and 310 for three, -155
    // and 155 for two. Dividing by 2.0 keeps the half step.
    const double x = row.centerX + (column - (columns - 1) / 2.0) * 310;
    const Text& label =
        row.addText(look->label, {.x = x + 24, .y = itemY, .fontSize = 24, .maxWidth = 240});
    // Placed after the label, because it ends 8 to the left of the label's actual edge, which
    // varies with the text.
    Image& icon = row.addFrame(atlas::COMMON, look->icon,
                               {.x = label.bounds().x - 8, .y = itemY, .anchorX = 1});
    // Brings every icon to a height of 40: a frame 80 high is scaled by 0.5.
    icon.setScale(40 / icon.height());
    if (present.isSelectable && !isReceived) {
      addReceiveButton(row, x, "これにする", tr("「%s」を受け取りますか？", look->label),
                       [this, present, item] { onTapReceive_(present, {item}, item.itemId); });
    }
  }

  if (isReceived) {
    row.addText(tr("※受け取り済みです"),
                {.x = row.centerX, .y = row.size.height - 52, .fontSize = 24, .color = 0.7});
  } else if (!present.isSelectable) {
    // Hands over the whole list, including items that got no column, and no chosen id.
    addReceiveButton(row, row.centerX, "すべて受け取る", tr("すべて受け取りますか？"),
                     [this, present] { onTapReceive_(present, present.items, {}); });
  }
}

void PresentBox::addReceiveButton(Row& row, double x, const char* label, std::string question,
                                  Callback<> receive) {
  const auto ask = [this, question, receive] {
    ui.modal.show(scope(), {.message = question,
                            .buttonLabels = {tr("キャンセル"), tr("受け取る")},
                            .buttonListener = [this, receive](int button) {
                              // Button 2 is the second label, "受け取る"; any other answer changes
                              // nothing.
                              if (button == 2) {
                                receive();
                                // After `receive`, so that the rows are drawn with the state it
                                // leaves behind.
                                tableView.reloadData();
                              }
                            }});
  };
  row.addButton(
      "3x3_btn_ok_pink.png",
      {.x = x, .y = row.size.height - 52, .width = 240, .label = tr(label), .onTap = ask});
}

}  // namespace zq
