// The shower of coins with which a part-time job pays.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

/// Made for one showing; it removes itself.
class PartTimeJobAnimation : public EffectView {
public:
  PartTimeJobAnimation(Ui& ui, bool withGacha, const Callback<>& onHidden) : EffectView(ui) {
    add<TapFilter>({});
    playOnce(borrow("effect_kirapachi"), "bonus", [this, onHidden] {
      onHidden();
      fadeOutAndRemove(200ms);
    });
    playOnce(borrow("bonus"), withGacha ? "bonus2" : "bonus1");
  }
};

}  // namespace zq
