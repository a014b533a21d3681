/*
 * Plays a line as a chain of pages. setLine starts at page 1; showPage then completes, fades
 * through black or lays the page out, and turnPage steps to the next one. Waits block input
 * through keys in blockers_, mostly held by scopes that are children of playing_, so resetLine can
 * end them together. The owner joins in through the Setup callbacks, and a page effect or
 * afterShowPage turns the page by calling back.
 */
#include "view/line.hpp"

#include "extension/key_stack.hpp"
#include "model/character.hpp"
#include "util/audio_manager.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/line/draw_card_animation.hpp"
#include "view/line/joka_animation.hpp"
#include "view/line/layer_animation.hpp"
#include "view/line/mabataki_animation.hpp"

namespace zq {
namespace {

/// The shadow is never darkened, whoever is talking.
constexpr std::string_view CULPRIT_ID = "ネムリ";

// Tagged so that a new fade replaces an older one without stopping the text window's shake, which
// runs on the same view under another tag.
constexpr const char* CONTROLS_FADE = "controls_fade";

// Stops what is running on the object first, so that two fades never pull at the same alpha.
void fadeTo(DisplayObject& object, double alpha, Duration time) {
  object.cancelAnimations();
  object.animate({.alpha = alpha, .time = time});
}

void makeTransparent(DisplayObject& object) {
  object.cancelAnimations();
  object.alpha = 0;
}

}  // namespace

// The view starts transparent until show or setLine. When the last blocker goes, the skip button
// is restored only if holdSkipButton had dimmed it; the exchange clears the flag so that this
// happens once per hold.
LineView::LineView(Ui& ui, const Options& options)
    : View(ui), options_(options), skinCombinations_(SkinCombinations::load(ui.files)) {
  alpha = blackFilter_.alpha = blackFade_.alpha = 0;
  blackFade_.swallowInput();
  blockers_.onEmptied = [this] {
    if (std::exchange(isSkipHeld_, false)) {
      skipButton.setAvailable(true);
    }
  };
}

void LineView::set(Setup setup) {
  setup_ = std::move(setup);
  if (setup_.isFullScreen) {
    toFullScreen();
  } else {
    toNormalScreen();
  }
}

// The old key listener is cancelled before the new one is added, so calling this twice does not
// handle a key twice.
void LineView::show() {
  alpha = 1;
  blockers_.clear();
  keys_.cancel();
  ui.keys.addKeyEventListener(keys_, [this](const KeyEvent& key) { return onKey(key); });
}

// Goes further than resetLine, which leaves characters, story image and foreground effects for the
// next line to take over. With line_ null, a late tap does nothing in moveOn.
void LineView::hide() {
  resetLine();
  line_ = nullptr;
  onComplete_ = {};
  for (CharacterSlot* slot : {&left_, &center_, &right_}) {
    slot->clear();
  }
  fgAnimationGroup_.removeChildren();
  makeTransparent(blackFilter_);
  makeTransparent(storyImage);
  keys_.cancel();
  alpha = 0;
}

// Only the address of the line is kept. The reset also drops the "onComplete" key that the
// previous line left behind, so input opens again.
void LineView::setLine(const Line& line, Callback<> onComplete) {
  resetLine();
  line_ = &line;
  onComplete_ = std::move(onComplete);
  alpha = 1;
  showPage();
}

void LineView::resetLine() {
  // The waits go first, so that a timer of the old line cannot act on the new one. Clearing the
  // blockers then removes keys that no scope holds, and since clear does not call onEmptied, the
  // skip button is reset by hand below.
  playing_.cancel();
  animationGroup_.removeChildren();
  blockers_.clear();
  pageIndex_ = 1;
  isSkipHeld_ = false;
  skipButton.setAvailable(true);
  textArea_.clear();
  bgGroup_.removeChildren();
  makeTransparent(blackFade_);
}

void LineView::cleanLog() {
  logPopup.clear();
  logPopup.hide();
}

void LineView::toFullScreen() {
  textArea_.y = 80;
  storyImage.y = -90;
}

void LineView::toNormalScreen() {
  textArea_.y = 0;
  storyImage.y = -150;
}

void LineView::fadeControls(double to, Duration time) {
  for (View* control : std::initializer_list<View*>{&skipButton, &logButton, &textArea_}) {
    control->cancelTagged(CONTROLS_FADE);
    control->animate({.alpha = to, .time = time, .tag = CONTROLS_FADE});
  }
}

// Running past the end is how a line finishes: with three pages, turnPage makes the index 4, no
// page is found, and the line completes.
void LineView::showPage() {
  const Page* page = line_->hasPageAt(pageIndex_);
  if (!page) {
    complete();
  } else if (page->isBlackFade) {
    fadeThroughBlack(*page);
  } else {
    layOut(*page);
  }
}

// Black comes up in 500 ms and stays until 1000 ms, when the page is laid out unseen. It then
// clears in another 500 ms, so this wait blocks input for 1500 ms.
void LineView::fadeThroughBlack(const Page& page) {
  blackFading_.cancel();
  blockers_.hold(blackFading_, "black_fade");
  log::print("黒フェードを開始します");
  fadeTo(blackFade_, 1, 500ms);
  blackFading_.after(1000ms, [this, &page] {
    fadeTo(blackFade_, 0, 500ms);
    blackFading_.after(500ms, [this] {
      log::print("黒フェードが終了しました");
      blackFading_.cancel();
    });
    layOut(page);
  });
}

void LineView::layOut(const Page& page) {
  setup_.onShowPage(page);
  const std::string talkerName = page.getTalkerName(*setup_.characters);
  textArea_.type(talkerName, page.text.value_or(""));
  logPopup.addPage(page, talkerName);
  showCharacter(left_, page.left, page);
  showCharacter(center_, page.center, page);
  showCharacter(right_, page.right, page);
  fadeControls(page.isHideTextArea ? 0 : 1, 200ms);
  setScenery(page);
  // An effect with nothing to play turns the page at once, and the next page has been laid out.
  const int laidOut = ++layouts_;
  startEffect(page);
  // If laidOut is 5 and the effect led straight to another page, layouts_ is now 6. Going on would
  // put this page's story images and shake over the newer page.
  if (layouts_ != laidOut) {
    return;
  }
  showStoryImages(page);
  textArea_.shake(page.isShake);
  if (page.isMabataki) {
    blink();
  }
}

// An id that is not found empties the slot like no id at all, but with a warning.
void LineView::showCharacter(CharacterSlot& slot, const Page::Slot& wanted, const Page& page) {
  const Character* chara =
      wanted.charaId ? setup_.characters->findByCharaId(*wanted.charaId) : nullptr;
  if (!chara) {
    if (wanted.charaId) {
      log::warn("指定されたキャラが存在しません。シートに誤りがある可能性があります。", page.text,
                wanted.charaId);
    }
    slot.show({});
    return;
  }
  slot.show({.chara = chara,
             .skins = setup_.givePriorityToCostume ? chara->getMixSkin() : skinsOf(wanted.skin),
             .pose = wanted.animation,
             .isDark = !wanted.isTalker && chara->charaId != CULPRIT_ID});
}

// Tries the wanted combination, then the default one. If neither exists the list is empty, and the
// slot then leaves the skeleton's skins as they are.
std::vector<std::string> LineView::skinsOf(std::string_view combinationId) const {
  for (const std::string_view id :
       {combinationId, std::string_view(SkinCombinations::DEFAULT_ID)}) {
    if (const SkinCombination* combination = skinCombinations_.findByCombinationId(id)) {
      return combination->skins;
    }
  }
  log::warn("スキンの組み合わせが見つかりません", combinationId);
  return {};
}

// A field the page leaves out changes nothing: background, music and layer animations carry over
// from earlier pages. Stopping the music therefore needs the explicit NO_BGM value.
void LineView::setScenery(const Page& page) {
  if (page.bg) {
    bgGroup_.removeChildren();
    bgGroup_.addImage("image/bg/" + *page.bg, {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  }
  if (page.bgm == Page::NO_BGM) {
    ui.bgm.stop();
  } else if (page.bgm) {
    ui.bgm.play("audio/bgm/" + *page.bgm);
  }
  if (page.se) {
    ui.se.play("audio/se/" + *page.se);
  }
  if (page.animations) {
    animationGroup_.removeChildren();
    animationGroup_.add<LayerAnimation>(*page.animations, blockers_);
  }
}

void LineView::showStoryImages(const Page& page) {
  // Releases the wait of the previous page's images, whose callback may not have come, before a
  // new one is held.
  showingImages_.cancel();
  fadeTo(blackFilter_, page.popups.empty() ? 0 : 1, 100ms);
  if (page.popups.empty()) {
    storyImage.hide();
  } else {
    holdSkipButton(showingImages_, "story_image");
    storyImage.show(page.popups, [this] { showingImages_.cancel(); });
  }
}

void LineView::blink() {
  holdSkipButton(blinking_, "mabataki_animation");
  fgAnimationGroup_.add<MabatakiAnimation>().show(blinking_.guard([this] { blinking_.cancel(); }));
}

/// The button comes back when this and every other wait has ended.
void LineView::holdSkipButton(Scope& wait, const char* key) {
  blockers_.hold(wait, key);
  // onEmptied looks at this flag; without it the button would stay dimmed after the last wait.
  isSkipHeld_ = true;
  skipButton.setEnabled(false);
  skipButton.tint = 0.5;
}

// At most one effect starts per page, and the order of the tests decides which when several fields
// are set.
void LineView::startEffect(const Page& page) {
  if (page.fullScreenAnimations) {
    auto& effect = fgAnimationGroup_.add<FullScreenAnimation>();
    effect.endWith(effect_);
    // The argument is evaluated before show runs, so the blockers are already held if show
    // completes at once.
    effect.show(*page.fullScreenAnimations, beginEffect("full_screen_animation", false));
  } else if (page.jokaCharaId) {
    purify(*page.jokaCharaId, "joka_animation");
  } else if (page.judgmentCharaId) {
    purify(*page.judgmentCharaId, "judge_animation");
  } else if (page.drawCardParam) {
    auto& effect = fgAnimationGroup_.add<DrawCardAnimation>();
    effect.endWith(effect_);
    effect.show(*page.drawCardParam, beginEffect("card_draw_animation", true));
  }
}

// An unknown character starts no effect and holds no blocker, so the page simply stays until the
// player moves on.
void LineView::purify(const std::string& charaId, const char* key) {
  const Character* chara = setup_.characters->findByCharaId(charaId);
  if (!chara) {
    log::warn("指定されたキャラが存在しません。シートに誤りがある可能性があります。", charaId);
    return;
  }
  auto& effect = fgAnimationGroup_.add<JokaAnimation>();
  effect.endWith(effect_);
  effect.show(*chara, skinsOf(chara->jokaSkinId), beginEffect(key, true));
}

/// Hands the screen to an effect, and answers what takes it back and turns the page.
Callback<> LineView::beginEffect(const char* key, bool endsInBlack) {
  blockers_.hold(effect_, key);
  ui.ads.addBlocker(effect_, key);
  fadeControls(0, 200ms);
  // On the last page the screen goes black at once, beneath the effect, which is drawn above
  // blackFade_. When the effect fades, black is left instead of the old scene, until resetLine or
  // hide clears it.
  if (endsInBlack && !line_->hasPageAt(pageIndex_ + 1)) {
    blackFade_.cancelAnimations();
    blackFade_.alpha = 1;
  }
  return [this] {
    fadeControls(1, 100ms);
    // The effect's blockers go before the page turns, so that they do not weigh on the next page.
    effect_.cancel();
    turnPage();
  };
}

void LineView::moveOn() {
  if (!line_) {
    return;
  }
  // The first tap only completes the typing, the next one moves on. This comes before the input
  // check, so text can be completed even while a wait blocks the rest.
  if (!textArea_.messageText.isAllShown()) {
    textArea_.messageText.showAll();
    return;
  }
  const Page* page = line_->hasPageAt(pageIndex_);
  if (!acceptsInput() || !page) {
    return;
  }
  if (!setup_.afterShowPage) {
    turnPage();
    return;
  }
  // Held until the owner calls the continuation, so further taps cannot run afterShowPage again
  // for the same page.
  blockers_.hold(afterPage_, "afterShowPage");
  setup_.afterShowPage(*page, afterPage_.guard([this] {
    afterPage_.cancel();
    turnPage();
  }));
}

void LineView::turnPage() {
  ++pageIndex_;
  showPage();
}

// Ends the whole line, not just the page; the pages left over are neither laid out nor logged.
void LineView::skip() {
  if (acceptsInput()) {
    skipButton.setEnabled(false);
    textArea_.messageText.cancel();
    complete();
  }
}

// Enter and Escape return true even when blocked input keeps them from doing anything.
bool LineView::onKey(const KeyEvent& key) {
  if (key.isPressOf("enter")) {
    moveOn();
    return true;
  }
  if (key.isPressOf("escape")) {
    if (acceptsInput() && skipButton.isVisible) {
      complete();
    }
    return true;
  }
  return false;
}

bool LineView::acceptsInput() const {
  if (!isInputEnabled()) {
    log::print("入力制限中です", blockers_.keys());
  }
  return isInputEnabled();
}

void LineView::complete() {
  // Added before the callback, which may call setLine and so clear it; added afterwards, it would
  // block the new line. No scope holds this key, so it stops a second tap from completing the line
  // again until a reset, show or removeInputBlocker drops it.
  blockers_.add("onComplete");
  if (!onComplete_) {
    log::print("line.onComplete が nil です");
  }
  onComplete_.callOnce();
}

}  // namespace zq
