/*
 * Builds the hub's buttons, its two ad slide shows and the present badge, and hands most taps
 * straight to the callbacks in the options. Two paths take a detour: the main story button plays a
 * ripple and calls back after a delay, and shortening the job asks in a modal, then plays a video.
 * `hide` has to stop the delayed call when the hub is left.
 */
#include "view/club_room/club_room.hpp"

#include "config/settings.hpp"
#include "view/club_room/video_offer.hpp"
#include "view/modal.hpp"

namespace zq {

ClubRoomView::ClubRoomView(Ui& ui, const Options& options)
    : View(ui),
      jobButton(add<JobButton>(
          {options.onTapPartTimeJob, [this] { onShorten(); }, options.onReceiveTimeJobReward})),
      mainAds_(add<SlideShow>({.panel = {380, -197, 420, 194},
                               .picture = {0, -9, 379, 140},
                               .hasDots = true,
                               .onTap = options.onTapAd})),
      subAds_(add<SlideShow>(
          {.panel = {460, -45, 270, 135}, .picture = {0, 0, 234, 98}, .onTap = options.onTapAd})),
      onShortenBtn_(options.onShortenBtn) {
  addLabelledButton("arcade", {.onTap = options.onTapMall});
  addLabelledButton("present", {.onTap = options.onTapFriendPointBtn});
  addLabelledButton("club_magazine", {.onTap = options.onTapJournal});
  addPositionedButton(atlas::CLUB_ROOM, "btn_change_character.png",
                      {.onTap = options.onTapChangeChara});
  addPositionedButton(atlas::CLUB_ROOM, "btn_change_bg.png", {.onTap = options.onTapChangeBg});
  addPositionedButton(atlas::CLUB_ROOM, "btn_profile.png", {.onTap = options.onTapProfile});
  addPresentBoxButton(options.onTapPresentBox);
  addMainStoryButton(options.onTapMainStory);
}

Button& ClubRoomView::addLabelledButton(const std::string& control, const ButtonOptions& options) {
  // "arcade" gives the button "btn_arcade_icon.png" and, as a child of it, the lettering
  // "btn_arcade_ja".
  Button& button = addPositionedButton(atlas::CLUB_ROOM, "btn_" + control + "_icon.png", options);
  button.setLabelImage(button.addFrame(atlas::CLUB_ROOM, "btn_" + control + "_ja"));
  return button;
}

void ClubRoomView::addMainStoryButton(const Callback<>& onTap) {
  // A throwaway copy of the button that grows and fades over the same 800 ms and then removes
  // itself.
  const auto ripple = [this] {
    View& copy = addGroup();
    Image& icon = copy.addPositioned(atlas::CLUB_ROOM, "btn_main_story_icon.png");
    // The icon arrives at its own place on the page. That place is handed to the group and the
    // icon moves to the group's origin, so that scaling the group swells it on the spot and does
    // not push it across the page.
    copy.moveTo(icon.position());
    icon.moveTo(0, 0);
    copy.addFrame(atlas::CLUB_ROOM, "btn_main_story_ja");
    copy.animate({.scale = 1.7, .time = 800ms, .easing = outSine});
    copy.animate({.alpha = 0, .time = 800ms, .onComplete = [&copy] { copy.removeSelf(); }});
  };
  // The button takes no second tap for as long as the ripple lasts, while the callback comes
  // halfway through it, at 400 ms. The timer is kept so that `hide` can reach it.
  addLabelledButton("main_story",
                    {.seFile = "audio/se/shingi_push2.mp3",
                     .invalidTime = 800ms,
                     .onTapBegan = ripple,
                     .onTap = [this, onTap] { toMainStory_ = scope().after(400ms, onTap); }});
}

void ClubRoomView::addPresentBoxButton(const Callback<>& onTap) {
  const Button& box =
      addPositionedButton(atlas::CLUB_ROOM, "btn_receive_present.png", {.onTap = onTap});
  // `setPresentNum` writes through both badge pointers, so they must be set before its first call
  // below.
  badge_ = &addGroup(box.x + 40, box.y - 14);
  badge_->addFrame(atlas::COMMON, "icon_fire_green.png", {.scale = 0.45});
  badgeNumber_ = &badge_->addText("", {.x = 4, .y = -4, .fontSize = 26});
  setPresentNum(0);
}

void ClubRoomView::hide() {
  // Without this, leaving within 400 ms of the tap would still open the main story.
  toMainStory_.cancel();
  jobButton.hideTexts();
}

void ClubRoomView::setAds(const ClubRoomSelfAds& ads) {
  mainAds_.setAds(ads.getMainAds());
  subAds_.setAds(ads.getSubAds());
}

void ClubRoomView::setPresentNum(int number) {
  badge_->isVisible = number != 0;
  badgeNumber_->setText(std::to_string(number));
}

void ClubRoomView::onShorten() {
  const auto onAnswer = [this](int button) {
    // Answers are counted from 1, so 2 is the second label, "動画を見る". Any other answer leaves the
    // job as it is.
    if (button == 2) {
      playRewardedVideo(ui, scope(), "アルバイト短縮", onShortenBtn_);
    }
  };
  ui.modal.show(scope(), {.message = tr("動画でアルバイト短縮%d分",
                                        ui.settings.partTimeShortenMinutes.count()),
                          .buttonLabels = {tr("キャンセル"), tr("動画を見る")},
                          .buttonListener = onAnswer,
                          .buttonWidth = 200});
}

}  // namespace zq
