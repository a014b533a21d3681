// A character who stands at the left of a page in the costumes worn now.
#pragma once

#include "view/club_room/chara_figure.hpp"

namespace zq {

class DressedChara : public CharaFigure {
public:
  explicit DressedChara(Ui& ui) : CharaFigure(ui, {.x = -380, .y = -80, .scale = 0.7}) {}

  /// Gives the skeleton back to the cache.
  void clear() { hide(); }
};

/// The way to the costume exchange, which stands below the character.
void addExchangeButton(View& parent, Vec2 position, Callback<> onTap);
/// The way to the locker room.
void addLockerButton(View& parent, Vec2 position, Callback<> onTap);

}  // namespace zq
