// The base of effects that are made for one showing and play borrowed skeletons.
#pragma once

#include "util/spine_helper.hpp"
#include "view/view.hpp"

namespace zq {

struct Character;

/// Removing an effect at any moment gives back all that it holds.
class EffectView : public View {
public:
  using View::View;

  /// Removes the effect when the scope is cancelled.
  void endWith(Scope& owner);

protected:
  /// A skeleton of the effect cache, on top of what is here.
  SpineHelper& borrow(const std::string& skeleton, const std::string& dir = EFFECT_SKELETONS);
  /// A skeleton of the common character cache, which goes back when `holder` is cancelled.
  SpineHelper& borrowCharacter(Scope& holder, const Character& chara, Group& parent);

  /// Starts an animation. A missing one is warned about and completes, so that nobody waits on it.
  void playOnce(SpineHelper& spine, const std::string& animation, Callback<> onComplete = {});
  void playLoop(SpineHelper& spine, const std::string& animation);

  void fadeIn(Duration time);
  void fadeOutAndRemove(Duration time, Callback<> onRemoved = {});

  void close() override;

  /// Cancelling it parks the borrowed skeletons.
  Scope held_ = scope().child();
};

}  // namespace zq
