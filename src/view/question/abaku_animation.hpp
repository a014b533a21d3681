// The exposure: the shadow is torn away and its host stands revealed.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

class AbakuAnimation : public EffectView {
public:
  using EffectView::EffectView;

  /// Takes every tap while it plays; then removes itself and completes. The host may be null.
  void show(const Character* host, const std::vector<std::string>& skins, Callback<> onComplete);
};

}  // namespace zq
