// A character who stands on the questioning screen for a whole visit.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

class StandingFigure : public EffectView {
public:
  using EffectView::EffectView;

  /// In the default clothes. Without a character the place stays empty.
  void show(const Character* chara, const std::string& pose);
  void hide() { held_.cancel(); }
};

}  // namespace zq
