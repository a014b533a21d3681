/*
 * Plays a stack of skeletons once each and ends with the animation of the lead one. recipeOf()
 * turns a kind into the layers, their folder and whether they fade; show() starts the layers in
 * that order and gives the ending to the lead alone, so that onComplete is not passed on once per
 * layer.
 */
#include "view/question/effect.hpp"

namespace zq {
namespace {

struct Recipe {
  /// Skeletons and their animations, from the bottom to the top.
  std::vector<std::pair<std::string, std::string>> layers;
  /// The skeleton whose animation ends the effect.
  std::string lead;
  bool fades = false;
  std::string dir = EFFECT_SKELETONS;
};

Recipe recipeOf(QuestionEffect::Kind kind) {
  // The three layers differ just in their animations. The dark ground leads, and the last value
  // turns fading on.
  const auto word = [](const char* dark, const char* text, const char* light) {
    return Recipe{{{"bg_dark", dark}, {"text", text}, {"effect_light", light}}, "bg_dark", true};
  };
  constexpr const char* CREAK = "text_mimic_creaking";
  switch (kind) {
    using enum QuestionEffect::Kind;
    case start:
      return {{{"question_start", "animation"}}, "question_start", false, "spine_data/ui"};
    case yes:
      return word("text_yes_no", "text_yes", "text_yes");
    case no:
      return word("text_yes_no", "text_no", "text_no");
    case critical:
      return {
          {{"bg_dark", CREAK}, {"effect_splash_light", CREAK}, {"text", CREAK}, {"manga", CREAK}},
          "manga"};
    case gameOver:
      break;
  }
  // gameOver breaks out of the switch to get here, so a value outside the enum would also yield a
  // recipe.
  return word("text_gemeover", "text_gameover", "text_miss");
}

}  // namespace

void QuestionEffect::show(Kind kind, Callback<> onComplete) {
  const Recipe recipe = recipeOf(kind);
  // The recipe is gone when this runs, so the flag is copied. Without fading the removal takes 0
  // ms.
  const Callback<> end = [this, onComplete, fades = recipe.fades] {
    fadeOutAndRemove(fades ? 300ms : 0ms, onComplete);
  };
  add<TapFilter>({});
  for (const auto& [skeleton, animation] : recipe.layers) {
    playOnce(borrow(skeleton, recipe.dir), animation, skeleton == recipe.lead ? end : Callback<>());
  }
  if (recipe.fades) {
    fadeIn(200ms);
  }
}

}  // namespace zq
