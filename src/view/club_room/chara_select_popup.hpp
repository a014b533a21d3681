// The popup in which the two characters on stage are chosen.
#pragma once

#include <array>

#include "view/common_popup.hpp"

namespace zq {

struct Character;

class CharaSelectPopup : public CommonPopup {
public:
  /// Left, then right; null for an empty place.
  using Pair = std::array<const Character*, 2>;

  struct Request {
    std::vector<const Character*> characters;
    Pair selectedCharacters{};
    /// With two different characters.
    Callback<const Pair&> onTapDecide;
    Callback<> onHidden;
  };

  explicit CharaSelectPopup(Ui& ui);

  void show(Request request);
  void hide();

private:
  void drawCells();
  void drawCell(View& cell, const Character& chara);
  void toggle(const Character& chara);
  void decide();

  Request request_;
  View& cells_ = fg.addGroup();
};

}  // namespace zq
