// Announces how many turns are left.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

class TurnAnimation : public EffectView {
public:
  using EffectView::EffectView;

  /// Takes every tap for a second, then fades and removes itself.
  void show(int turn, Callback<> onHidden);
};

}  // namespace zq
