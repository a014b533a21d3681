/*
 * Plays the pages of one line. setLine arms the view and shows the first page; from then on each
 * tap or Enter goes through advance, which shows the next page or completes after the last. A set
 * line_ marks that something is playing, and cancelling playing_ clears it and parks the
 * character. Completing only calls back: the view keeps its last page and its character until hide
 * or another setLine.
 */
#include "view/line_small.hpp"

#include "extension/key_stack.hpp"
#include "extension/transition.hpp"
#include "model/character.hpp"
#include "model/line.hpp"
#include "model/skin_combination.hpp"
#include "util/audio_manager.hpp"
#include "view/chara_spine_cache.hpp"

namespace zq {

SmallLineView::SmallLineView(Ui& ui, const Characters& characters)
    : View(ui), characters_(characters) {
  slot_.setScale(0.7);
  // Above the text window, whose bottom it covers: the frame's clip ends at its upper edge.
  addImage("image/ui/black.png",
           {.y = CONTENT_HEIGHT / 2, .width = CONTENT_WIDTH, .height = 149, .anchorY = 1});
  add<TapFilter>({.onTap = [this] { advance(); }});
}

void SmallLineView::setLine(const Line& line, Callback<> onComplete) {
  // Must come before line_ is set: ending the earlier playing clears line_ and parks its
  // character.
  hide();
  line_ = &line;
  nextPageIndex_ = 1;
  onComplete_ = std::move(onComplete);
  ui.keys.addKeyEventListener(playing_, [this](const KeyEvent& key) { return onKey(key); });
  playing_.onCancel([this] {
    line_ = nullptr;
    parkCharacter();
  });
  // advance does nothing while the message is not all shown, so a half-shown text of an earlier
  // line must not stay.
  message_.setText("");
  advance();
}

bool SmallLineView::onKey(const KeyEvent& key) {
  if (key.isPressOf("enter")) {
    advance();
  } else if (key.isPressOf("escape")) {
    complete();
  } else {
    return false;
  }
  return true;
}

void SmallLineView::advance() {
  if (!line_ || !message_.isAllShown()) {
    return;
  }
  // Pages count from 1. With three pages, setLine shows page 1, two more steps show 2 and 3, and
  // the next step finds no page 4 and completes.
  if (const Page* page = line_->hasPageAt(nextPageIndex_)) {
    showPage(*page);
    ++nextPageIndex_;
  } else {
    complete();
  }
}

void SmallLineView::complete() {
  if (!onComplete_) {
    log::print("line.onComplete が nil です");
  }
  onComplete_.callOnce();
}

void SmallLineView::showPage(const Page& page) {
  // Ends the blinking begun for the page before, or it would go on while the new text is still
  // appearing.
  nextIcon_.cancelAnimations();
  nextIcon_.alpha = 0;
  name_.setText(page.getTalkerName(characters_));
  message_.setText(page.text.value_or(""), [this] {
    nextIcon_.alpha = 1;
    fadeInOut(nextIcon_, {.minAlpha = 0.2, .time = 1000ms});
  });
  message_.start();
  showCharacter(page);

  if (page.bg) {
    background_.removeChildren();
    background_.addImage("image/bg/" + *page.bg,
                         {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  }
  if (page.bgm) {
    page.bgm == Page::NO_BGM ? ui.bgm.stop() : ui.bgm.play("audio/bgm/" + *page.bgm);
  }
  if (page.se) {
    ui.se.play("audio/se/" + *page.se);
  }
}

void SmallLineView::showCharacter(const Page& page) {
  const Character* chara = characters_.findByCharaId(page.center.charaId.value_or(""));
  // charaId_ must still hold the old id here, since parkCharacter hides the spine under it.
  if (!chara || chara->charaId != charaId_) {
    parkCharacter();
  }
  // A character who stays keeps the skins and the pose it came with.
  if (!chara || spine_) {
    return;
  }
  charaId_ = chara->charaId;
  spine_ = ui.charaSpineCache.get(*chara, slot_);
  spine_->setMixedSkin(SkinCombinations::load(ui.files).findOrDefault(page.center.skin).skins);
  spine_->changeAnimation(page.center.animation, true);
  spine_->startAnimation();
}

void SmallLineView::parkCharacter() {
  // Empties spine_ as it reads it, so parking twice hides once.
  if (const Weak<SpineHelper> spine = std::exchange(spine_, {})) {
    ui.charaSpineCache.hide(charaId_, *spine);
  }
}

}  // namespace zq
