/*
 * Shows rewards page by page. show() fills the queue and starts the two background loops; next()
 * moves the front page to showPage(), or calls onComplete_ when none is left. The texts, picture
 * and effects are shared by all pages, so showPage() has to reset each of them. Finishing does not
 * hide the popup: it stays visible until hide() is called.
 */
#include "view/reward_receive_popup.hpp"

#include "util/audio_manager.hpp"
#include "util/spine_helper.hpp"
#include "view/reward_backdrop.hpp"

namespace zq {
namespace {

void play(SpineHelper& effect, const std::string& animation, bool loop) {
  effect.isVisible = true;
  effect.setAnimation(animation, loop);
  effect.startAnimation();
}

void stop(SpineHelper& effect) {
  effect.isVisible = false;
  effect.stopAndClear();
}

}  // namespace

ReceivePopup::ReceivePopup(Ui& ui) : View(ui) {
  isVisible = false;
  addRewardBackdrop(backdrop_);
}

SpineHelper& ReceivePopup::addEffect(const char* skeleton, double y) {
  return ui.spines.load(*this, {.skeleton = skeleton, .y = y});
}

// With no pages it completes at once, already visible and with its loops running.
void ReceivePopup::show(std::vector<RewardPage> pages, Callback<> onComplete) {
  queue_ = std::move(pages);
  onComplete_ = std::move(onComplete);
  isVisible = true;
  play(afterglow_, "special_get_loop", true);
  play(sparkle_, "special_get_loop", true);
  next();
}

void ReceivePopup::next() {
  if (queue_.empty()) {
    onComplete_.callOnce();
    return;
  }
  // Asked before the page leaves the queue, so a size of 1 means that this page is the last.
  close_.setLabel(tr(queue_.size() == 1 ? "閉じる" : "次へ"));
  const RewardPage page = std::move(queue_.front());
  queue_.erase(queue_.begin());
  showPage(page);
}

void ReceivePopup::showPage(const RewardPage& page) {
  headline_.setText(page.headline);
  // Makes room for the message below by moving up 14; without one the headline sits level with the
  // panel.
  headline_.y = page.subMessage.empty() ? panel_.y : panel_.y - 14;
  subMessage_.setText(page.subMessage);
  newMark_.isVisible = page.isNew;
  picture_.removeChildren();
  page.drawPicture(picture_);
  charaIcon_.removeChildren();
  if (page.charaIcon) {
    // Stands 40 to the left of the headline's box, so the headline's text and y must be set first.
    charaIcon_.addFrame(atlas::CHARA_ICON, *page.charaIcon,
                        {.x = headline_.bounds().x - 40, .y = headline_.y, .scale = 0.3});
  }
  content_.setLabel(page.contentLabel);
  // The page is a local of next(), so its callback is copied. It is told whether more pages wait
  // at the moment of the tap.
  content_.onTap = [this, onTap = page.onTapContent] {
    stop(confetti_);
    onTap(!queue_.empty());
  };

  // The timer goes first: if the last page was left within a second, its loop would otherwise
  // start on this page, with the old rarity.
  starLoop_.cancel();
  stop(stars_);
  stop(confetti_);
  if (page.rarity) {
    showStarAnim(*page.rarity);
  }
  if (page.hasConfetti) {
    play(confetti_, "endroll_loop", true);
  }
  if (page.playsSound) {
    ui.se.play("audio/se/kiran.mp3");
  }
}

// Rarity 3 plays "rarity3_first" once and switches to "rarity3_loop" after a second. The timer is
// kept so that showPage() and hide() can cancel it.
void ReceivePopup::showStarAnim(int rarity) {
  play(stars_, fill("rarity%d_first", rarity), false);
  starLoop_ =
      scope().after(1000ms, [this, rarity] { play(stars_, fill("rarity%d_loop", rarity), true); });
}

// Drops the pages still waiting and does not call onComplete_. The star timer is cancelled too, or
// it would make the stars visible and play them again.
void ReceivePopup::hide() {
  queue_.clear();
  isVisible = false;
  starLoop_.cancel();
  for (SpineHelper* effect : {&afterglow_, &sparkle_, &stars_, &confetti_}) {
    stop(*effect);
  }
}

}  // namespace zq
