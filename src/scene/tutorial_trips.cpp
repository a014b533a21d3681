/*
 * Carries the player from a tutorial page to the product shop or the club room. The shop trip is
 * prepared ahead as a handler, which keeps the product and the way back until the button is
 * pressed.
 */
#include "scene/tutorial_trips.hpp"

#include "scene/club_room/club_room.hpp"
#include "scene/game.hpp"
#include "scene/vantor_product_shop.hpp"
#include "view/club_room/tutorial.hpp"

namespace zq {

void gotoProductShop(Game& game, std::string productId, Callback<> wayBack) {
  game.gotoScene2(VANTOR_PRODUCT_SHOP_SCENE,
                  {.onBack = std::move(wayBack), .productIdToScroll = std::move(productId)});
}

Callback<const std::string&> shopAction(Game& game, TutorialView& tutorial, std::string productId,
                                        Callback<> wayBack) {
  // The game and the tutorial are held by reference and must outlive the handler; the product id
  // and the way back are copied, so that every press can pass them on again.
  return [&game, &tutorial, productId, wayBack](const std::string& action) {
    if (action == ClubRoomTutorial::ACTION_TO_SHOP) {
      tutorial.hide();
      gotoProductShop(game, productId, wayBack);
    }
  };
}

void gotoClubRoom(Game& game) {
  if (game.scenes.currentId() != CLUB_ROOM_SCENE.name) {
    game.gotoScene2(CLUB_ROOM_SCENE);
  }
}

}  // namespace zq
