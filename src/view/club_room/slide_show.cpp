/*
 * Shows one ad at a time and moves on every five seconds. `setAds` stores the list, shows a slide
 * at once and starts the timer anew; `showNext` advances the position and redraws the slide with
 * its dots.
 */
#include "view/club_room/slide_show.hpp"

namespace zq {

SlideShow::SlideShow(Ui& ui, const Options& options) : View(ui), options_(options) {
  moveTo(options.panel.x, options.panel.y);
  isVisible = false;
}

void SlideShow::setAds(ClubRoomSelfAds::List ads) {
  if (ads.empty()) {
    return;
  }
  ads_ = std::move(ads);
  showNext();
  // The running timer is stopped, so that it cannot cut short the slide just shown.
  rotation_.cancel();
  rotation_ = scope().every(5000ms, [this] { showNext(); });
}

void SlideShow::showNext() {
  const int count = sizeOf(ads_);
  // Three ads run 1, 2, 3, 1. A position left over from a longer list also goes back to 1, so the
  // index below stays within the list.
  position_ = position_ < count ? position_ + 1 : 1;
  isVisible = true;
  slide_.removeChildren();
  const ClubRoomSelfAd& ad = ads_[position_ - 1];
  // The ad is captured by value, because `ads_` can be replaced while the slide is up.
  slide_.addImage("image/self_ad/" + ad.image, options_.picture).setOnTap([this, ad] {
    options_.onTap(ad);
  });
  for (int i = 1; options_.hasDots && i <= count; ++i) {
    // The row of dots is centred: three stand at -30, 0 and 30.
    slide_.addFrame(atlas::CLUB_ROOM, i == position_ ? "switch_choosing.png" : "switch.png",
                    {(i - (count + 1) / 2.0) * 30, panel_.height() / 2 - 24});
  }
}

}  // namespace zq
