// The turning of the lottery drum.
#pragma once

#include "view/effect_view.hpp"

namespace zq {

/// Made for one showing, which cannot be skipped; it removes itself.
class FukubikiAnim : public EffectView {
public:
  /// The drum gives away the highest rarity of the batch.
  FukubikiAnim(Ui& ui, int rarity, Callback<> onHidden);

private:
  void turnDrum(int rarity);

  Callback<> onHidden_;
  TapFilter& filter_ = add<TapFilter>({});
  Rect& cover_ = add<Rect>({.color = BLACK});
};

}  // namespace zq
