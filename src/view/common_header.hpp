// The bar of lives, tickets, money and coins across the top of the hub screens.
#pragma once

#include "view/button.hpp"

namespace zq {

/// An icon, a value and a plus that leads to more of it.
class CounterArea : public View {
public:
  CounterArea(Ui& ui, const char* icon, double boxWidth, double x);

  /// Hidden without a value.
  void setValue(std::optional<int> value);
  /// Takes the plus away; the area no longer answers taps.
  void hideButton();

  Callback<> onTap = [] { log::print("tap listener を設定してください"); };

private:
  Text* value_;
  Image* plus_;
  Rect* tapArea_;
};

class CommonHeader : public View {
public:
  struct Options {
    bool showInfoArea = false;
    bool showTutorial = false;
  };

  /// A counter without a value is hidden.
  struct Counts {
    std::optional<int> life;
    std::optional<int> fukubikiken;
    std::optional<int> money;
    std::optional<int> coin;
  };

  CommonHeader(Ui& ui, const Options& options);

  /// Starts the bulletin.
  void show(std::string bbText = "");
  /// Stops the bulletin.
  void hide() { bulletin_.remove(); }
  /// Shows from the bulletin's next pass on.
  void setBBText(std::string text) { bbText_ = std::move(text); }
  void setDescription(std::string description);
  void updateAllArea(const Counts& counts);

private:
  const double extraWidth_;
  NineSlice& plate_;

public:
  CounterArea& lifeArea;
  CounterArea& fukubikikenArea;
  CounterArea& moneyArea;
  CounterArea& coinArea;
  /// Run by the help button.
  Callback<> onTapInfoArea;
  /// Run by the explanation button.
  Callback<> onTapTutorialArea;
  Callback<> onTapMenu;

private:
  void addInfoButton(const char* frame, double rightEdge, Callback<> onTap);
  void startPass();

  Weak<View> bulletin_;
  Weak<View> description_;
  std::string bbText_;
};

}  // namespace zq
