// The costumes of a draw that were already owned, and the souvenirs that they became.
#pragma once

#include "view/titled_popup.hpp"

namespace zq {

class Characters;
struct Product;

class ConvertedFukubikiItems : public TitledPopup {
public:
  explicit ConvertedFukubikiItems(Ui& ui);

  void show(const std::vector<const Product*>& products, const Characters& characters);
};

}  // namespace zq
