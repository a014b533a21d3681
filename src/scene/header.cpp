#include "scene/header.hpp"

#include "config/settings.hpp"
#include "model/tutorial.hpp"
#include "model/user.hpp"
#include "model/wallet.hpp"
#include "scene/coin_shop.hpp"
#include "scene/game.hpp"
#include "scene/side_menu/side_menu.hpp"
#include "scene/vantor_product_shop.hpp"
#include "view/common_header.hpp"
#include "view/life_recovery_popup.hpp"

namespace zq {

Header::Header(Game& game, View& parent, View& popupParent, const Options& options)
    : view(parent.add<CommonHeader>({options.showInfoArea, options.showTutorial})),
      game_(game),
      recoveryPopup_(popupParent.add<LifeRecoveryPopup>(game.player.user(), game.player.wallet())),
      tutorial_(popupParent.add<TutorialView>()),
      shown_(parent.scope().child()) {
  view.moneyArea.onTap = [this] {
    onTapCounter("money", "マネーについて", game_.settings.productIdMoney);
  };
  view.fukubikikenArea.onTap = [this] {
    onTapCounter("fukubikiken", "福引券について", game_.settings.productIdFukubikiken);
  };
  view.lifeArea.onTap = [this] { onTapLife(); };
  view.coinArea.onTap = [this] { game_.showOverlay(COIN_SHOP_SCENE, {}, {}); };
  view.onTapMenu = [this] { game_.sideMenu().show(); };
  view.onTapInfoArea = [this] { showing_.onTapInfoArea(); };
  if (options.cantGoToVantorShop) {
    view.moneyArea.hideButton();
    view.fukubikikenArea.hideButton();
    view.lifeArea.hideButton();
  }
}

void Header::show(Showing showing) {
  showing_ = std::move(showing);
  if (!showing_.onBack) {
    showing_.onBack = [&scenes = game_.scenes, id = game_.scenes.currentId()] {
      scenes.gotoScene(id);
    };
  }
  view.show(showing_.bbText.value_or(""));
  refresh();

  shown_.cancel();
  User& user = game_.player.user();
  game_.player.wallet().added.connect(shown_, [this] { refresh(); });
  user.coinPassbook.dataSet.connect(shown_, [this] { refresh(); });
  user.lifeSet.connect(shown_, [this] { refresh(); });
}

/// The bar itself stays, bulletin and all, until its screen goes.
void Header::hide() {
  shown_.cancel();
  tutorial_.hide();
}

void Header::setBBText(std::string text) {
  view.setBBText(std::move(text));
}

void Header::refresh() {
  if (showing_.bbText) {
    view.updateAllArea({});
    return;
  }
  const User& user = game_.player.user();
  const Wallet& wallet = game_.player.wallet();
  view.updateAllArea(
      {user.getTotalLife(), wallet.fukubikiken(), wallet.money(), user.coinPassbook.getBalance()});
}

void Header::onTapCounter(const char* tutorialKey, const char* tutorialId,
                          const std::string& productId) {
  Tutorial& cleared = game_.player.tutorial();
  if (cleared.isClear(tutorialKey)) {
    gotoShop(productId);
    return;
  }
  cleared.clear(tutorialKey);
  tutorial_.show({.tutorialIds = {tutorialId}, .onAction = [this, productId] {
                    tutorial_.hide();
                    gotoShop(productId);
                  }});
}

void Header::onTapLife() {
  recoveryPopup_.show(
      {.onTapShop = [this] { gotoShop(game_.settings.productIdLife); },
       .onTapRecoverLife = [this] { game_.player.user().recoverPaidLife(LifeSource::ticket); }});
}

void Header::gotoShop(const std::string& productId) {
  game_.gotoScene2(VANTOR_PRODUCT_SHOP_SCENE,
                   {.onBack = showing_.onBack, .productIdToScroll = productId});
}

}  // namespace zq
