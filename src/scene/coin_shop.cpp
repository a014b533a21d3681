/*
 * Shows the coin balance and leads out of the game to offers and support. The balance is set
 * before the shop appears, then follows the passbook for as long as the visit lasts. Taps on an
 * offer or a contact entry come back from the view as callbacks and end in a web page or a mail.
 */
#include "scene/coin_shop.hpp"

#include "config/settings.hpp"
#include "core/url.hpp"
#include "model/user.hpp"
#include "platform/native/system.hpp"
#include "scene/container_scene.hpp"
#include "util/contact.hpp"
#include "view/shop/coin_list.hpp"

namespace zq {
namespace {

class CoinShopScene : public ContainerScene<> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    shop_.onTapClose = [this] { shop_.hide({.onComplete = [this] { closeOverlay(); }}); };
    shop_.setBalance(user_.coinPassbook.getBalance());
    shop_.show(user_.isRewardAdsEnabled());
  }

  void didShow() override {
    user_.coinPassbook.dataSet.connect(
        visit, [this](const CoinPassbook& passbook) { shop_.setBalance(passbook.getBalance()); });
  }

  void openOffer(const CoinOffer& offer) {
    // The user id and platform are encoded because a character such as & or a space would
    // otherwise break up the query.
    ui.system.openUrl(fmt::format("{}/reward_list/{}?userId={}&platform={}&menuId={}",
                                  game.settings.apiUrl, offer.service, urlEncode(user_.id()),
                                  urlEncode(game.settings.platform), offer.menuId));
  }

  void contact(const std::string& subject) {
    // A purchase question becomes a mail carrying its subject, and one on free coins opens the
    // help page. Any other subject falls to the general contact, which is not told the subject.
    if (subject == "purchase") {
      game.contact().openMail(user_.id(), game.settings.appVer, subject);
    } else if (subject == "free_coin") {
      ui.system.openUrl(game.settings.freeCoinHelpUrl);
    } else {
      game.contact().open(user_.id(), game.settings.appVer);
    }
  }

  User& user_ = player.user();
  CoinShop& shop_ = container.add<CoinShop>(
      {.onOpenOffer = [this](const CoinOffer& offer) { openOffer(offer); },
       .onContact = [this](const std::string& subject) { contact(subject); }});
};

}  // namespace

void defineCoinShopScene(Game& game) {
  defineScene<CoinShopScene>(game, COIN_SHOP_SCENE);
}

}  // namespace zq
