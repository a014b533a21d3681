/*
 * Plays a thrown answer in two stages. The answer flies up and shakes together with the suspect to
 * a looping sound; then a timer clears the throw and shows the result with its own background,
 * pose and title. The sound has a child scope, `throwing_`, so that it can be stopped while the
 * rest goes on.
 */
#include "view/judge/proof_anim.hpp"

#include "core/random.hpp"
#include "extension/transition.hpp"
#include "util/audio_manager.hpp"
#include "view/button.hpp"
#include "view/judge/puzzle.hpp"
#include "view/popup.hpp"

namespace zq {

void ProofAnim::show(const JudgeActor::Proof& proof, const Character* target,
                     const std::vector<std::string>& skins, Callback<> onComplete) {
  if (target) {
    figure_ = &borrowCharacter(held_, *target, charaArea_);
    figure_->setMixedSkin(skins);
    playLoop(*figure_, "裁判");
  }
  DisplayObject& thrown = addThrown(proof);
  thrown.y = 250;
  thrown.animate(
      {.y = 100, .time = 500ms, .easing = inExpo, .onComplete = [this, &thrown] { hit(thrown); }});
  // Counted from the start of the throw, whose flight takes 500ms, so the shaking lasts about
  // 2500ms. `isSuccess` is copied because `proof` may be gone by then.
  held_.after(3000ms, [this, &thrown, isSuccess = proof.isSuccess, onComplete] {
    throwing_.cancel();
    thrown.removeSelf();
    charaArea_.cancelAnimations();
    // The shaking can stop anywhere up to 15 units off, so the area is put back.
    charaArea_.moveTo(HOME);
    showResult(isSuccess, onComplete);
  });
}

// The first answer that is set wins. With none, an empty group gives the caller something to
// animate all the same.
DisplayObject& ProofAnim::addThrown(const JudgeActor::Proof& proof) {
  if (proof.item) {
    return addImage(proof.item->imagePath(), {.width = 200, .height = 200});
  }
  if (proof.puzzle) {
    return addPuzzleImage(*this, proof.puzzle->incorrectImage, 100, {.width = 200, .height = 200});
  }
  if (proof.choice) {
    return addButton(NEON_PANEL,
                     {.width = 250, .height = 90, .label = proof.choice->text, .fontSize = 30});
  }
  return addGroup();
}

void ProofAnim::hit(DisplayObject& thrown) {
  thrown.rotation = -7;
  loop(thrown, {.rotation = 7, .time = 10ms});
  // The offset is drawn once for each hit, and the loop then repeats that same movement.
  loop(charaArea_, {.x = HOME.x + ui.random.between(-15, 15),
                    .y = HOME.y + ui.random.between(-15, 15),
                    .time = 23ms});
  ui.se.loop(throwing_, "audio/se/shingi_attack.mp3");
}

void ProofAnim::showResult(bool isSuccess, Callback<> onComplete) {
  if (figure_) {
    playLoop(*figure_, isSuccess ? "裁判ぎくっ" : "裁判にやり");
  }
  ui.se.play(isSuccess ? "audio/se/shingi_choice_good.mp3" : "audio/se/shingi_choice_bad.mp3");
  bgArea_
      .addImage(isSuccess ? "image/ui/bg/bg_red.jpg" : "image/ui/bg/bg_blue.jpg",
                {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT, .alpha = 0})
      .animate({.alpha = 1, .time = 100ms});
  if (isSuccess) {
    loop(charaArea_, {.scale = 1.03, .time = 400ms, .easing = inOutQuad});
  }
  playOnce(borrow("thrust"), isSuccess ? "good" : "bad", [this, onComplete] {
    removeSelf();
    onComplete();
  });
}

}  // namespace zq
