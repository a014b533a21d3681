// The prizes of a lottery box, with their chances and what the player has of them.
#pragma once

#include "view/titled_popup.hpp"

namespace zq {

class CharacterLogs;
class Characters;
class ItemBag;
struct Costume;
struct FukubikiBox;
struct Product;

class FukubikiDetail : public TitledPopup {
public:
  struct Options {
    const Characters& characters;
    const ItemBag& itemBag;
    CharacterLogs& characterLogs;
    Callback<const Costume&> onTapCostumeDetail;
  };

  FukubikiDetail(Ui& ui, const Options& options);

  /// The box must last until the popup has hidden.
  void show(const FukubikiBox& box);
  void hide();

private:
  void addHeading(int rarity);
  void drawProduct(Row& row, const Product& product);

  Options options_;
};

}  // namespace zq
