// A character who stands at the left of a page in the costumes worn now.
#pragma once

#include "view/view.hpp"

namespace zq {

struct Character;

class DressedChara : public View {
public:
  explicit DressedChara(Ui& ui);

  /// Also draws the same character anew.
  void show(const Character& chara);
  /// Gives the skeleton back to the cache.
  void clear() { shown_.cancel(); }

private:
  Scope shown_ = scope().child();
};

/// The way to the costume exchange, which stands below the character.
void addExchangeButton(View& parent, Vec2 position, Callback<> onTap);
/// The way to the locker room.
void addLockerButton(View& parent, Vec2 position, Callback<> onTap);

}  // namespace zq
