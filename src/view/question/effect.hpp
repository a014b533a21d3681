// The questioning's full-screen effects that are nothing but skeletons.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

/// Takes every tap while it plays; then removes itself and completes.
class QuestionEffect : public EffectView {
public:
  enum class Kind { start, yes, no, critical, gameOver };

  using EffectView::EffectView;

  void show(Kind kind, Callback<> onComplete);
};

}  // namespace zq
