// The partners' offers of free coins.
#pragma once

#include "view/titled_popup.hpp"

namespace zq {

struct CoinOffer {
  const char* text;
  const char* service;
  const char* menuId;
  /// Added to the question before the browser opens.
  const char* extraLine;
};

class RewardList : public TitledPopup {
public:
  /// `onOpen` hears an offer once the player has agreed to leave for the browser.
  RewardList(Ui& ui, Callback<const CoinOffer&> onOpen);

private:
  void confirm(const CoinOffer& offer);

  Callback<const CoinOffer&> onOpen_;
};

/// A row with a text and a "詳細" button.
void addOfferRow(TableView& list, double height, std::string text, Callback<> onTapDetail);

}  // namespace zq
