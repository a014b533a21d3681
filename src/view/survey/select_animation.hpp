// The flourish that tells whether an answer was right.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

/// Takes every tap and key until it has faded away.
class SelectAnimation : public EffectView {
public:
  using EffectView::EffectView;

  /// Plays in `parent`, for no longer than `owner` lasts. It completes before it fades.
  static void show(View& parent, Scope& owner, bool isCorrect, Callback<> onComplete);

private:
  void play(bool isCorrect, Callback<> onComplete);
};

}  // namespace zq
