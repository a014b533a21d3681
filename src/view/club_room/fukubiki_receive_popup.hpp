// The results of a draw, one at a time.
#pragma once

#include "model/club_room/fukubiki.hpp"
#include "view/button.hpp"
#include "view/effect_view.hpp"

namespace zq {

class Characters;

/// Made for one batch. Only the tap on its last result confirms the batch, and removes the popup.
class FukubikiReceivePopup : public EffectView {
public:
  struct Options {
    Fukubiki::Products fukubikiProducts;
    bool canRetry = false;
    const Characters& characters;
    /// Asked as each result comes up.
    std::function<bool(const Product&)> isOwned;
    Callback<const Product&, Fukubiki::Selection> onSelectProductOrPresent;
    Callback<> onTapRetry;
    Callback<> onCommit;
  };

  FukubikiReceivePopup(Ui& ui, const Options& options);

private:
  void addScenery();
  void showProduct();
  void drawProduct(const Product& product);
  void playStars(int rarity);
  void take(Fukubiki::Selection selection);
  void confirmRetry();

  Options options_;
  size_t index_ = 0;
  Timer starLoop_;
  View* picture_ = nullptr;
  View* caption_ = nullptr;
  SpineHelper* stars_ = nullptr;
  Button* next_ = nullptr;
};

}  // namespace zq
