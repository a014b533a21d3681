// The skeletons that a page lays behind its characters or over the whole screen.
#pragma once

#include <list>
#include <set>

#include "model/line.hpp"
#include "view/effect_view.hpp"
#include "view/line/input_blockers.hpp"

namespace zq {

/// Plays each layer's animations in turn; a name that ends in "loop" loops.
class LayeredEffect : public EffectView {
protected:
  using EffectView::EffectView;

  /// Null, with a warning, when the layer's skeleton is missing.
  SpineHelper* borrowLayer(const AnimationLayer& layer);
  static void play(SpineHelper& spine, const AnimationLayer& layer);
};

/// Weather and the like. It blocks input during an animation whose name ends in "first".
class LayerAnimation : public LayeredEffect {
public:
  LayerAnimation(Ui& ui, const AnimationLayers& layers, InputBlockers& blockers);

private:
  std::list<Scope> openings_;
};

/// Ends, and removes itself, when every animation that does not loop has played.
class FullScreenAnimation : public LayeredEffect {
public:
  explicit FullScreenAnimation(Ui& ui) : LayeredEffect(ui) {}

  void show(const AnimationLayers& layers, Callback<> onComplete);

private:
  std::set<std::string> pending_;
};

}  // namespace zq
