// The title that announces each of the trial's questions.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

class GimmickStartAnim : public EffectView {
public:
  enum class Type { evidence, choice };

  using EffectView::EffectView;

  /// Takes every tap while it plays; then removes itself and completes.
  void show(Type type, Callback<> onComplete);
};

}  // namespace zq
