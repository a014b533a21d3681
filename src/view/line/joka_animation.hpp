// The purification: the shadow is drawn out of a character.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

class JokaAnimation : public EffectView {
public:
  using EffectView::EffectView;

  /// Removes itself, then completes.
  void show(const Character& chara, const std::vector<std::string>& skins, Callback<> onComplete);

private:
  Scope onStage_ = held_.child();
};

}  // namespace zq
