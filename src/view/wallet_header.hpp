// A plain bar of lives, money and lottery tickets.
#pragma once

#include "view/view.hpp"

namespace zq {

class User;
class Wallet;

class WalletHeader : public View {
public:
  explicit WalletHeader(Ui& ui) : View(ui) { y = -CONTENT_HEIGHT / 2 + 40; }

  void show(const Wallet& wallet, const User& user);
  /// Redraws; the bar listens to no event.
  void set();

private:
  const Wallet* wallet_ = nullptr;
  const User* user_ = nullptr;

  TapFilter& bar_ = add<TapFilter>({.height = 80, .color = {0, 0.7}});
  Text& lives_ = addText("チケット（有料: 0枚  無料: 0枚）", {.x = -330, .fontSize = 26});
  Text& money_ = addText("マネー：0枚", {.x = 100, .fontSize = 26});
  Text& fukubikiken_ = addText("福引券：0枚", {.x = 400, .fontSize = 26});
};

}  // namespace zq
