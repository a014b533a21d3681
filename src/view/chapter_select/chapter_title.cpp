/*
 * Fades a black card in for 1 s, calls onHidden under full black, and fades out 2 s later, gone
 * after about 4 s.
 */
#include "view/chapter_select/chapter_title.hpp"

#include "extension/key_stack.hpp"
#include "model/chapter.hpp"

namespace zq {

ChapterTitle::ChapterTitle(Ui& ui) : View(ui) {
  fitToScreen();
  alpha = 0;
}

void ChapterTitle::show(const Chapter& chapter, Callback<> onHidden) {
  label_.setText(chapter.chapterLabel);
  title_.setText(chapter.chapterTitle);
  texts_.alpha = 0;
  // Swallows the keys for as long as the card's scope lasts.
  ui.keys.addKeyEventListener(scope(), [](const KeyEvent&) { return true; });
  animate({.alpha = 1, .time = 1000ms, .onComplete = [this, onHidden] {
             texts_.animate({.alpha = 1, .time = 200ms});
             // These 2 s include the 200 ms in which the texts appear.
             scope().after(2000ms, [this] { hide(); });
             onHidden();
           }});
}

void ChapterTitle::hide() {
  animate({.alpha = 0, .time = 1000ms, .onComplete = [this] { removeSelf(); }});
}

}  // namespace zq
