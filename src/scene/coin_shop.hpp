// The overlay with the coin balance, the free-coin offers and the support contact.
#pragma once

#include "scene/scene_id.hpp"

namespace zq {

inline constexpr SceneId<> COIN_SHOP_SCENE{"scene.coin_shop"};

void defineCoinShopScene(class Game& game);

}  // namespace zq
