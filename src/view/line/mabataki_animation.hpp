// A blink: the eyelids close over the screen and open again.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

class MabatakiAnimation : public EffectView {
public:
  using EffectView::EffectView;

  /// Completes when the blink has played, and only then fades away.
  void show(Callback<> onComplete);
};

}  // namespace zq
