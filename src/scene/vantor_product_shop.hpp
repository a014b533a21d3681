// The shop in which coins buy products.
#pragma once

#include <string>

#include "core/callback.hpp"
#include "scene/scene_id.hpp"

namespace zq {

struct VantorProductShopParams {
  static VantorProductShopParams fromTexts(SceneTexts texts);

  /// By default the home screen.
  Callback<> onBack;
  /// The list opens with this product at the top.
  std::string productIdToScroll;
};

inline constexpr SceneId<VantorProductShopParams> VANTOR_PRODUCT_SHOP_SCENE{
    "scene.vantor_product_shop"};

void defineVantorProductShopScene(class Game& game);

}  // namespace zq
