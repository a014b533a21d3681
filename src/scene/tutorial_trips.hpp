// Where the page buttons of the tutorials lead, each trip with its way back.
#pragma once

#include <string>

#include "core/callback.hpp"

namespace zq {

class Game;
class TutorialView;

/// Opens the product shop with `productId` at the top; leaving it calls `wayBack`.
void gotoProductShop(Game& game, std::string productId, Callback<> wayBack);

/// The handler of the page button "ショップへ": closes the tutorial and opens the shop as above.
/// Other actions do nothing.
Callback<const std::string&> shopAction(Game& game, TutorialView& tutorial, std::string productId,
                                        Callback<> wayBack);

/// To the club room, unless it is the current scene already.
void gotoClubRoom(Game& game);

}  // namespace zq
