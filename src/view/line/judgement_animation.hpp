// The cut-in of a judgement: the camera snaps onto the judged character.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

class JudgementAnimation : public EffectView {
public:
  using EffectView::EffectView;

  /// Removes itself, then completes.
  void show(const Character& chara, const std::vector<std::string>& skins, Callback<> onComplete);
};

}  // namespace zq
