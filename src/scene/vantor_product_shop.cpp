/*
 * Runs the shop screen around a purchase that is answered later: a tap puts up a wait message and
 * passes the product to the user model, whose answer comes back by signal and is shown in a
 * dialog, and closing that dialog refreshes the list. The list is shown in willShow, but the
 * signals are connected only in didShow and last for the visit. The scene also opens as an overlay
 * on the product that removes ads.
 */
#include "scene/vantor_product_shop.hpp"

#include "config/settings.hpp"
#include "model/product_item_bag.hpp"
#include "model/user.hpp"
#include "scene/coin_shop.hpp"
#include "scene/container_scene.hpp"
#include "scene/header.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/back_btn.hpp"
#include "view/modal.hpp"
#include "view/shop/vantor_product_list.hpp"

namespace zq {
namespace {

// Picks the text key for a failed purchase; a code that matches none of the three named here gets
// 商品購入失敗本文2. ERR_HANDOVER_OUT does not get this far, because showResult deals with it first.
const char* failureMessage(std::string_view errorCode) {
  if (errorCode == User::ERR_NOT_LOGGED_IN) {
    return "商品購入失敗本文1";
  }
  if (errorCode == "coin_shortage") {
    return "商品購入失敗本文3";
  }
  return errorCode == "product_not_found" ? "商品購入失敗本文4" : "商品購入失敗本文2";
}

class VantorProductShopScene : public ContainerScene<VantorProductShopParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    shop_.show({.productIdToScroll = params.productIdToScroll,
                .onTapPurchase = [this](const VantorProduct& product) { purchase(product); },
                .onCoinShortage = [this] { game.showOverlay(COIN_SHOP_SCENE, {}, {}); }});
    header_.show();
  }

  void didShow() override {
    user_.purchaseAnswered.connect(visit,
                                   [this](const PurchaseResult& result) { showResult(result); });
    user_.coinPassbook.productsSet.connect(visit, [this] { shop_.updateProducts(); });
    user_.coinPassbook.latePurchasePaid.connect(visit, [this] { shop_.updateProducts(); });
    // When the item that removes ads arrives in the bag, the footers go at once, while the shop is
    // still open.
    player.productItemBag().added.connect(visit, [this](const ItemEntry& item) {
      if (item.itemId == game.settings.itemIdRemoveAds) {
        ui.ads.hideFooters();
      }
    });
    ui.ads.addBlocker(visit, VANTOR_PRODUCT_SHOP_SCENE.name);
    // One purchase at a time: a shop opened while one is out waits for its answer.
    if (user_.coinPassbook.isPurchasing()) {
      ui.modal.showWaitMessage(visit);
    }
    // Called after the signals above are connected, so that whatever it reports through them is
    // heard, even if it reports at once.
    user_.syncCoinPassbook();
    // The products may have arrived during the transition.
    shop_.updateProducts();
  }

  void didHide() override {
    shop_.hide();
    header_.hide();
  }

  void goBack() {
    // Parameters made by fromTexts carry no onBack, so a shop opened that way leaves for the home
    // scene.
    if (params.onBack) {
      params.onBack();
    } else {
      game.scenes.gotoScene("scene.home", {}, {SceneEffect::none});
    }
  }

  void purchase(const VantorProduct& product) {
    ui.modal.showWaitMessage(visit);
    user_.purchaseVantorProduct(product);
  }

  void showResult(const PurchaseResult& result) {
    // The save is on its way to or from the server: the player is asked to wait for it.
    if (result.errorCode == User::ERR_HANDOVER_OUT) {
      ui.modal.showNotice(visit, tr("しばらくお待ち下さい..."), [this] { shop_.updateProducts(); });
      return;
    }
    ui.modal.show(
        visit, {.title = result.isSuccess ? "" : tr("購入失敗"),
                .message = tr(result.isSuccess ? "商品購入成功" : failureMessage(result.errorCode)),
                .buttonLabels = {tr("閉じる")},
                .buttonListener = [this] { shop_.updateProducts(); }});
  }

  // The order of these members counts, as they are initialised from top to bottom: the shop needs
  // user_ and the groups, and the back button and the header need the groups they are placed in.
  User& user_ = player.user();
  View& list_ = container.addGroup();
  View& controls_ = container.addGroup();
  View& popups_ = container.addGroup();
  VantorProductShop& shop_ = list_.add<VantorProductShop>(user_.coinPassbook, popups_);
  BackBtn& back_ = controls_.add<BackBtn>({.onRelease = [this] { goBack(); }});
  Header header_{game, controls_, popups_, {.cantGoToVantorShop = true}};
};

}  // namespace

VantorProductShopParams VantorProductShopParams::fromTexts(SceneTexts texts) {
  return {.productIdToScroll = texts["productIdToScroll"]};
}

void defineVantorProductShopScene(Game& game) {
  defineScene<VantorProductShopScene>(game, VANTOR_PRODUCT_SHOP_SCENE);
  game.ui.ads.showRemoveAdsProduct = [&game](Callback<> onBack) {
    // Given as onBack, this replaces the jump to the home scene in goBack. An overlay has to be
    // hidden by its opener's callback, so the caller's onBack runs first and then the shop slides
    // away.
    const auto leave = [&game, onBack] {
      onBack();
      game.hideOverlay({SceneEffect::slideRight});
    };
    game.showOverlay(VANTOR_PRODUCT_SHOP_SCENE, {leave, game.settings.productIdRemoveAds});
  };
}

}  // namespace zq
