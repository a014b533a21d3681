/*
 * Plays the words once and then loops them until a tap or Enter calls `finish`, which hides
 * everything and reports back.
 */
#include "view/part_clear_animation.hpp"

#include "extension/key_stack.hpp"
#include "util/spine_helper.hpp"

namespace zq {

PartClearAnimation::PartClearAnimation(Ui& ui)
    : View(ui), words_(ui.spines.load(*this, {.skeleton = "text"})) {
  isVisible = false;
}

void PartClearAnimation::show(Callback<> onHidden) {
  onHidden_ = std::move(onHidden);
  isVisible = true;
  words_.setAnimation("text_part_clear_first", false);
  words_.addAnimation("text_part_clear_loop", true);
  words_.setOnComplete([this] {
    // Cleared at the first completion, since a later one would add the key listener again.
    words_.setOnComplete({});
    ui.keys.addKeyEventListener(shown_, [this](const KeyEvent& key) {
      if (key.isPressOf("enter")) {
        finish();
      }
      return true;
    });
  });
  words_.startAnimation();
}

void PartClearAnimation::stop() {
  isVisible = false;
  shown_.cancel();
  words_.stopAndClear();
}

void PartClearAnimation::finish() {
  // Comes first, so a callback that calls `show` again is not undone.
  stop();
  onHidden_.callOnce();
}

}  // namespace zq
