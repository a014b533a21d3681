// The popup in which the player says how many of one souvenir to buy.
#pragma once

#include "view/titled_popup.hpp"

namespace zq {

class CountDropdown;
struct Present;

/// A panel with a souvenir and the price of one, around the parent's origin.
void drawPresentOffer(View& parent, const Present& present, std::string ownedText, double height);

class PresentNumberSelector : public TitledPopup {
public:
  struct Request {
    const Present& present;
    int ownNumber;
    int money;
    Callback<int> onBuy;
  };

  explicit PresentNumberSelector(Ui& ui);

  void show(const Request& request);
  void hide();

private:
  void buy();

  Callback<int> onBuy_;
  Text& money_ = fg.addText("", {.x = 350, .y = -205, .fontSize = 28, .anchorX = 0});
  View& offer_ = fg.addGroup(0, -60);
  Text& total_ =
      fg.addText("", {.x = 350, .y = 80, .fontSize = 30, .color = colors::yellow, .anchorX = 0});
  CountDropdown* counts_ = nullptr;
};

}  // namespace zq
