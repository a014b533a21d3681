// The moment of proof: the answer is thrown at the suspect, who flinches or smirks.
#pragma once

#include "model/judge/judge_actor.hpp"
#include "view/effect_view.hpp"

namespace zq {

class ProofAnim : public EffectView {
public:
  using EffectView::EffectView;

  /// Takes every tap while it plays; then removes itself and completes. The target may be null.
  void show(const JudgeActor::Proof& proof, const Character* target,
            const std::vector<std::string>& skins, Callback<> onComplete);

private:
  DisplayObject& addThrown(const JudgeActor::Proof& proof);
  void hit(DisplayObject& thrown);
  void showResult(bool isSuccess, Callback<> onComplete);

  static constexpr Vec2 HOME{0, -70};

  TapFilter& filter_ = add<TapFilter>({.color = {0, 0.5}});
  View& bgArea_ = addGroup();
  View& charaArea_ = addGroup(HOME.x, HOME.y);
  SpineHelper* figure_ = nullptr;
  Scope throwing_ = held_.child();
};

}  // namespace zq
