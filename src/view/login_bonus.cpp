/*
 * Builds the daily bonus popup, plays its stamping and offers to double a money reward for a
 * video. show makes all of it under content_, so removing content_ ends the showing with its
 * animations, sounds and characters. The parts are timed by shared constants: first the stamp
 * falls on today's cell, then the arrow appears at the next day's, and only after that do the
 * buttons take taps. Both ways out, the close button and a watched video, end in hide.
 */
#include "view/login_bonus.hpp"

#include "core/lists.hpp"
#include "extension/transition.hpp"
#include "model/character.hpp"
#include "util/audio_manager.hpp"
#include "view/ads/ads_helper.hpp"
#include "view/chara_spine_cache.hpp"
#include "view/modal.hpp"
#include "view/number_image.hpp"
#include "view/reward_backdrop.hpp"
#include "view/titled_popup.hpp"

namespace zq {
namespace {

constexpr Duration STAMP_TIME = 1200ms;
constexpr Duration ARROW_TIME = 1200ms;
constexpr double DIM = 0.2;
// 1200 + 1200 + 1000 = 3400 ms, so the buttons begin to brighten a second after the arrow is fully
// visible and take taps at 4000 ms.
constexpr Duration BUTTONS_DELAY = STAMP_TIME + ARROW_TIME + 1000ms;
constexpr Duration BUTTONS_FADE = 600ms;
/// When both buttons take taps, whatever the day brings.
constexpr Duration BUTTONS_READY = BUTTONS_DELAY + BUTTONS_FADE;

/// The icon and the amount of a day.
std::pair<const char*, int> describe(const WalletChange& reward) {
  // A cell has room for one icon, so the first kind that is not zero wins: money, then
  // fukubikiken. A reward with 100 money and 1 ticket shows only the money.
  if (reward.money != 0) {
    return {"icon_money", reward.money};
  }
  if (reward.fukubikiken != 0) {
    return {"icon_ticket", reward.fukubikiken};
  }
  // Also what a reward with nothing in it comes to, shown as ×0.
  return {"icon_life_ticket", reward.lifeTicket};
}

/// Keeps a button dim and deaf until the stamp and the arrow have been seen.
void enableLater(Button& button) {
  // The caller has dimmed the button already; the animation raises it from there to full.
  button.setEnabled(false);
  button.animate(
      {.alpha = 1, .time = BUTTONS_FADE, .delay = BUTTONS_DELAY, .onComplete = [&button] {
         button.setEnabled(true);
       }});
}

}  // namespace

void LoginBonusPopup::show(Request request) {
  // Takes down an earlier showing while request_ still holds its data. The earlier request's
  // onHidden is not called.
  content_.remove();
  request_ = std::move(request);
  content_ = addGroup();
  addRewardBackdrop(*content_);
  addCharacter(request_.leftChara, -500);
  addCharacter(request_.rightChara, 500);
  content_->addPanel(NEON_PANEL, {.y = -20, .width = 780, .height = 440});
  content_->addFrame(atlas::COMMON, "bg_title", {.y = -235});
  content_->addText(tr("デイリーボーナス！"), {.y = -240, .fontSize = 28});
  content_->addText(tr("報酬は直接付与されます"), {.y = 60, .fontSize = 20, .color = 0.75});
  addButtons();

  // Centres a row of cells 100 apart. Seven bonuses start at -50 * 6 = -300 and end at 300; a
  // single one stands at 0.
  double x = -50.0 * (sizeOf(request_.bonuses) - 1);
  for (const LoginBonus& bonus : request_.bonuses) {
    addCell(bonus, std::exchange(x, x + 100));
  }
}

void LoginBonusPopup::hide() {
  // Goes before the callback, so that an onHidden which calls show again does not lose the new
  // content.
  content_.remove();
  request_.onHidden.callOnce();
}

void LoginBonusPopup::addCharacter(const Character* chara, double x) {
  // A missing character just leaves its side empty.
  if (!chara) {
    return;
  }
  View& side = content_->addGroup(x, -110);
  side.setScale(0.65);
  SpineHelper& spine = ui.charaSpineCache.get(*chara, side);
  spine.setMixedSkin(chara->getMixSkin());
  spine.setAnimation(Character::DEFAULT_ANIMATION, true);
  spine.startAnimation();
  // The spine comes from the cache, so it is stopped and hidden there when this side goes. The id
  // is a copy, so the character itself need not be looked at again by then.
  side.scope().onCancel([this, &spine, id = chara->charaId] {
    spine.stopAndClear();
    ui.charaSpineCache.hide(id, spine);
  });
}

void LoginBonusPopup::addCell(const LoginBonus& bonus, double x) {
  const int today = request_.todayBonus.runningLoginDate;
  const auto [icon, amount] = describe(bonus.reward);
  View& cell = content_->addGroup(x, -70);
  cell.add<NumberImage>({.number = bonus.runningLoginDate, .y = -70, .scale = 0.5});
  cell.addPanel("3x3_frame_white.png", {.width = 84, .height = 84});
  cell.addFrame(atlas::COMMON, icon, {.y = -10, .scale = 0.24});
  cell.addText(fill("×%d", amount), {.x = 32, .y = 23, .fontSize = 17, .anchorX = 1});
  // Days are matched by runningLoginDate, not by place in the list, so the order of the bonuses
  // only decides where the cells stand.
  if (bonus.runningLoginDate == today) {
    // The day after the last of the cycle is day 1. If a cycle had 7 days, 7 % 7 + 1 gives 1,
    // while day 3 gives 3 % 7 + 1 = 4.
    stampToday(cell);
  } else if (bonus.runningLoginDate == today % LoginBonus::CYCLE_DAYS + 1) {
    markNext(cell);
  }
}

void LoginBonusPopup::stampToday(View& cell) {
  constexpr double STAMP_WIDTH = 90;
  cell.addPanel("3x3_selecting_frame_red.png", {.width = 100, .height = 100});
  // Above the later cells, over which it falls.
  Image& stamp =
      content_->addFrame(atlas::COMMON, "icon_get", {.x = cell.x, .y = cell.y, .alpha = 0});
  // The final scale makes the stamp 90 wide whatever the image's size. An image 180 wide ends at
  // 0.5 and starts 18 times larger, at 9.
  const double scale = STAMP_WIDTH / stamp.width();
  stamp.setScale(18 * scale);
  // show has yet to add the cells after this one, so the stamp is raised when its animation starts
  // and not here.
  stamp.animate({.alpha = 1, .time = 500ms, .onStart = [&stamp] { stamp.toFront(); }});
  stamp.animate({.scale = scale, .time = STAMP_TIME, .easing = outBounce});
  // Both sounds fall within the 1200 ms of the drop, the first as the stamp becomes opaque. They
  // hang on the cell's scope, so closing the popup early drops those not yet played.
  cell.scope().after(500ms, [this] { ui.se.play("audio/se/kiran.mp3"); });
  cell.scope().after(700ms, [this] { ui.se.play("audio/se/stamp.mp3"); });
}

void LoginBonusPopup::markNext(View& cell) {
  Image& frame =
      cell.addPanel("3x3_selecting_frame_blue.png", {.width = 100, .height = 100, .alpha = 0});
  // Waits out the stamp, so that the eye goes to today's cell first.
  fadeInOut(frame, {.minAlpha = 0.4, .time = 1200ms, .delay = STAMP_TIME, .easing = inOutQuad});
  Image& arrow = cell.addFrame(atlas::COMMON, "icon_next", {.y = 78, .alpha = 0});
  // Only ever shrinks: an arrow 180 wide gets 0.5, one 60 wide keeps its size.
  arrow.setScale(std::min(1.0, 90 / arrow.width()));
  arrow.animate({.alpha = 1, .time = ARROW_TIME, .delay = STAMP_TIME});
}

void LoginBonusPopup::addButtons() {
  Button& close = content_->addButton(
      "3x3_btn_cancel.png",
      {.x = -170, .y = 130, .width = 240, .height = 80, .label = tr("閉じる"), .onTap = [this] {
         hide();
       }});
  Button& video = content_->addButton(
      "3x3_btn_ok_pink.png",
      {.x = 150, .y = 130, .width = 320, .height = 80, .label = tr("動画視聴で2倍"), .labelX = 30});
  Image& icon = video.addFrame(atlas::COMMON, "icon_ad", {.x = -105});
  icon.setScale(50 / icon.height());
  // Must be set before enableLater, whose animation starts from this alpha.
  close.alpha = video.alpha = DIM;
  enableLater(close);
  // Only money can be doubled. With any other reward the button still answers, but with a notice
  // in place of the offer.
  if (request_.todayBonus.reward.money != 0) {
    video.onTap = [this] { rewardConfirmPopup(); };
    enableLater(video);
  } else {
    // Dim for the whole showing, yet deaf only as long as the close button.
    video.setEnabled(false);
    video.scope().after(BUTTONS_READY, [&video] { video.setEnabled(true); });
    video.onTap = [this] {
      ui.modal.showNotice(scope(), tr("CMを見て報酬を倍にできるのは、マネーのみです。"));
    };
  }
}

// Lies in content_, so it disappears with the bonus popup. It is a plain child, not the game's
// modal, which leaves the modal free for the notice of a failed video.
void LoginBonusPopup::rewardConfirmPopup() {
  auto& popup = content_->add<TitledPopup>({.title = tr("ラッキーチャンス！"),
                                            .hideClose = true,
                                            .hideQuestionIcon = true,
                                            .hideTableView = true,
                                            .hideInfoIcon = true});
  // Makes a button's handler. Once hiding has begun the popup no longer counts as shown, so a
  // second tap during the fade does not run next again. next runs as the fade starts, not after
  // it; the popup removes itself at the end.
  const auto closeThen = [&popup](Callback<> next) {
    return [&popup, next] {
      if (popup.isShown()) {
        popup.hide({.onComplete = [&popup] { popup.removeSelf(); }});
        next();
      }
    };
  };
  View& fg = popup.fg;
  fg.addFrame(atlas::COMMON, "effect_light2", {-200, -110});
  fg.addFrame(atlas::COMMON, "icon_ad", {.x = -200, .y = -110, .scale = 1.8});
  fg.addFrame(atlas::COMMON, "arrows_yellow", {0, -110}).rotation = 90;
  fg.addFrame(atlas::COMMON, "icon_treasurebox", {200, -110});
  MarkerText& message =
      fg.addMarkedText({.text = tr("毎日１回限定、*ＣＭ*を見ると*報酬が倍*になります！"),
                        .top = 30,
                        .fontSize = 28,
                        .color1 = colors::yellow});
  // The text runs right from its x, so half its width to the left centres it.
  message.x = -message.width() / 2;
  fg.addButton("3x3_btn_ok_blue.png", {.x = -200,
                                       .y = 140,
                                       .width = 340,
                                       .height = 80,
                                       .label = tr("やめでおく"),
                                       .labelColor = BLACK,
                                       .onTap = closeThen({})});
  fg.addButton("3x3_btn_ok_pink.png", {.x = 200,
                                       .y = 140,
                                       .width = 340,
                                       .height = 80,
                                       .label = tr("CMを見る！"),
                                       .fontSize = 28,
                                       .onTap = closeThen([this] { watchVideo(); })});
  popup.show();
}

void LoginBonusPopup::watchVideo() {
  // The request hangs on the content's scope, so it belongs to this showing and not to a later
  // one.
  ui.ads.tryRewardedVideoWithMessage(
      content_->scope(), "ログインボーナス増量", AdsHelper::REWARD_TRIES,
      {.onRewardSuccess =
           [this] {
             // The payment comes before hide, so it is made by the time onHidden runs. After a
             // failure the popup stays open with its buttons, and the player can try again.
             request_.onSuccessRewardedVideo.callOnce();
             hide();
           },
       .onRewardFailure =
           [this] { ui.modal.showNotice(scope(), tr("動画の視聴に失敗しました。")); }});
}

}  // namespace zq
