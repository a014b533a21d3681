#include "scene/present_box.hpp"

#include "core/log.hpp"
#include "model/fanbook.hpp"
#include "model/product_item_bag.hpp"
#include "model/user.hpp"
#include "model/wallet.hpp"
#include "scene/game.hpp"
#include "view/modal.hpp"

namespace zq {

PresentBoxController::PresentBoxController(Game& game, View& parent)
    : game_(game),
      box_(parent.add<PresentBox>(game.player.user(),
                                  std::bind_front(&PresentBoxController::receive, this))),
      header_(game, box_.headerLayer, box_, {.cantGoToVantorShop = true}) {
  box_.onTapClose = [this] { hide(); };
}

void PresentBoxController::show() {
  header_.show();
  box_.show();
}

void PresentBoxController::hide() {
  header_.hide();
  box_.hide();
}

void PresentBoxController::receive(const UserPresent& present, const std::vector<ItemEntry>& items,
                                   std::optional<std::string> selected) {
  PlayerState& player = game_.player;
  const Fanbooks fanbooks = Fanbooks::load(game_.files);
  std::vector<const Fanbook*> books;
  for (const ItemEntry& item : items) {
    if (item.type != ItemEntry::TYPE_FANBOOK) {
      continue;
    }
    books.push_back(fanbooks.findByItemId(item.itemId));
    // A book that this version does not know stays in the box, with the rest of its present.
    if (!books.back()) {
      log::warn("ファンブックが存在しません", item.itemId);
      return;
    }
  }
  // Granted inside the receipt, so that a present that cannot be received gives nothing.
  const auto grant = [&] {
    player.wallet().addItems(items);
    for (const Fanbook* book : books) {
      player.productItemBag().add(book->convertToProductItem());
    }
  };
  if (!player.user().receivePresent(present.presentId, std::move(selected), grant) &&
      !player.user().isLoggedIn()) {
    game_.ui.modal.showNotice(box_.scope(), game_.ui.tr(User::ERR_NOT_LOGGED_IN));
  }
}

}  // namespace zq
