// The controller of the currency header.
#pragma once

#include <string>
#include <vector>

#include "core/scope.hpp"

namespace zq {

class CommonHeader;
class Game;
class LifeRecoveryPopup;
class TutorialView;
class View;

/// Keeps the counters current while it is shown, and turns a tap on one into the way to get more.
/// A screen makes one as a member, and shows and hides it with itself.
class Header {
public:
  struct Options {
    bool showInfoArea = false;
    bool showTutorial = false;
    /// Takes the buttons off the money, ticket and life counters.
    bool cantGoToVantorShop = false;
  };

  struct Showing {
    /// How the shops come back. By default to the current scene, without parameters.
    Callback<> onBack;
    Callback<> onTapInfoArea;
    /// A scrolling message in place of the counters.
    std::optional<std::string> bbText;
  };

  Header(Game& game, View& parent, View& popupParent, const Options& options);
  Header(Game& game, View& parent, View& popupParent) : Header(game, parent, popupParent, {}) {}

  void show(Showing showing);
  void show() { show({}); }
  /// The bar stays on screen.
  void hide();
  void setBBText(std::string text);

  CommonHeader& view;

private:
  void refresh();
  void onTapCounter(const char* tutorialKey, const char* tutorialId, const std::string& productId);
  void onTapLife();
  void gotoShop(const std::string& productId);

  Game& game_;
  LifeRecoveryPopup& recoveryPopup_;
  TutorialView& tutorial_;
  Scope shown_;
  Showing showing_;
};

}  // namespace zq
