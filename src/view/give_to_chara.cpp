/*
 * Plays the giving of a present as a timed sequence: throw, reaction, points panel, then the
 * character's words. show sets up the room and hangs the first three steps on held_, so cancelling
 * that scope stops what is still to come. The panel's "OK" leads to showLine, and the end of the
 * line leads to hide, which fades out and calls back.
 */
#include "view/give_to_chara.hpp"

#include "model/club_room/bg.hpp"
#include "model/kizuna_event.hpp"
#include "util/audio_manager.hpp"
#include "view/button.hpp"
#include "view/club_room/present_line.hpp"
#include "view/number_image.hpp"
#include "view/popup.hpp"
#include "view/progress_bar.hpp"

namespace zq {
namespace {

constexpr Duration FADE_IN = 300ms;
constexpr Duration FADE_OUT = 230ms;
// Counted from the start of show, and each time builds on the one before: throw at 800ms, reaction
// at 2300ms, panel at 3800ms.
constexpr Duration THROW_AT = FADE_IN + 500ms;
constexpr Duration REACTION_AT = THROW_AT + 1500ms;
constexpr Duration PANEL_AT = REACTION_AT + 1500ms;

/// The points and the level gauge. It removes itself at its "OK", which waits for the gauge.
class PointPanel : public EffectView {
public:
  PointPanel(Ui& ui, const GiveToCharaView::Gift& gift, Callback<> onClosed) : EffectView(ui) {
    const int level = gift.kizunaEvent->levelNumberAt(gift.kizunaEvent->point);
    const auto status = gift.kizunaEvent->getPointStatus();
    y = 100;
    addText(fmt::format("キズナポイントが{}上がりました。", gift.point),
            {.y = -80, .fontSize = 28});
    addFrame(atlas::COMMON, "kizuna_lv_heart", {215, -10});
    add<NumberImage>({.number = level, .x = 215, .y = -14, .scale = 0.4, .prefix = "simple"});
    addBonusBalloon(gift);

    // The button stays dim and dead until fillGauge has finished.
    ok_.alpha = 0.2;
    ok_.setEnabled(false);
    ok_.onTap = [this, onClosed] {
      // Disabled at the first tap, so that a second one during the fade cannot close the panel
      // twice.
      ok_.setEnabled(false);
      animate({.alpha = 0, .time = FADE_OUT, .onComplete = [this, onClosed] {
                 removeSelf();
                 onClosed();
               }});
    };
    // The gain and the status are captured by value, as the timer outlives the gift reference.
    // From level 3 to 5 the gain is 2. Without a status the bar is filled to 1.
    scope().after(500ms, [this, gained = level - gift.prevLevel, status] {
      fillGauge(gained, status ? status->percent : 1);
    });
  }

private:
  void addBonusBalloon(const GiveToCharaView::Gift& gift) {
    // The two flags add up to 0, 1 or 2. The panel has one line for the heading and one for each
    // bonus, so it is 90 or 135 high.
    const int bonuses = gift.isFavorite + gift.isVideoAdBonus;
    if (bonuses == 0) {
      return;
    }
    const std::string words = "ボーナス!" +
                              (gift.isFavorite ? "\n" + tr("大好物ボーナス 2倍") : "") +
                              (gift.isVideoAdBonus ? "\n" + tr("動画ボーナス 1.5倍") : "");
    View& balloon = addGroup(415, -10);
    balloon.addPanel("3x3_btn_plain_pink.png", {.width = 260, .height = 45.0 * (1 + bonuses)});
    balloon.addText(words, {.fontSize = 22, .align = Align::center});
    balloon.animate({.scale = 1.1, .time = 800ms, .easing = inOutQuad, .repeat = pingPong});
  }

  void fillGauge(int levelsGained, double progress) {
    ui.se.loop(filling_, "audio/se/gageup.mp3");
    gauge_.setProgress(levelsGained, progress, [this, levelsGained] {
      // Ends the looping sound. The scope is a child of the panel's, so removing the panel in
      // mid-fill silences it too.
      filling_.cancel();
      if (levelsGained > 0) {
        ui.se.play("audio/se/levelup.mp3");
      }
      ok_.animate({.alpha = 1, .time = 300ms, .onComplete = [this] { ok_.setEnabled(true); }});
    });
  }

  // Members are built before the constructor's body runs, so the panel lies beneath the texts
  // added there.
  NineSlice& panel_ = addPanel(NEON_PANEL, {.width = 740, .height = 270});
  LevelUpBar& gauge_ =
      add<LevelUpBar>({.sheet = "image/ui/meter/meter_ties.png", .x = -45, .y = -10, .width = 390});
  Button& ok_ = addButton("3x3_btn_ok_pink.png", {.y = 75, .label = "OK"});
  Scope filling_ = scope().child();
};

}  // namespace

GiveToCharaView::GiveToCharaView(Ui& ui) : EffectView(ui) {
  alpha = 0;
}

void GiveToCharaView::show(Gift gift) {
  gift_ = std::move(gift);
  // Drops the steps of an earlier showing and parks its skeletons before the new ones are
  // scheduled on the same scope.
  held_.cancel();
  cancelAnimations();
  room_.removeChildren();
  // Both a missing background and one without an image fall back to the bar.
  const bool hasImage = gift_.bg && !gift_.bg->image.empty();
  room_.addImage(hasImage ? gift_.bg->imagePath() : "image/bg/main_bar.jpg",
                 {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  line_ = room_.add<PresentLineView>();
  line_->setChara(*gift_.character);
  line_->setHyojo();
  line_->show();

  fadeIn(FADE_IN);
  held_.after(THROW_AT, [this] { showSendPresent(); });
  held_.after(REACTION_AT, [this] { showAnimSmile(); });
  // Tied to held_, the panel goes away when the view is hidden or shown again.
  held_.after(PANEL_AT, [this] { add<PointPanel>(gift_, [this] { showLine(); }).endWith(held_); });
}

void GiveToCharaView::hide() {
  // Cancelled before the fade, so that no waiting step starts while the view disappears. The room
  // is kept until the fade is over.
  held_.cancel();
  animate({.alpha = 0, .time = FADE_OUT, .onComplete = [this] {
             room_.removeChildren();
             gift_.onHidden.callOnce();
           }});
}

void GiveToCharaView::showSendPresent() {
  playEffect("effect_afterglow", "present");
  playEffect("present", "present");
}

void GiveToCharaView::showAnimSmile() {
  line_->setHyojo("笑顔");
  playEffect("bg_dark", gift_.isFavorite ? "present_reaction_like" : "present_reaction_normal");
  if (gift_.isFavorite) {
    playEffect("effect_kirapachi", "present_reaction_like");
  }
  playEffect("effect_triangle", "present_reaction_normal");
  ui.se.play(gift_.isFavorite ? "audio/se/kirakira_good.mp3" : "audio/se/kirakira_normal.mp3");
}

// Without a line the view closes at once; otherwise it waits for the line to finish.
void GiveToCharaView::showLine() {
  if (!gift_.line) {
    hide();
    return;
  }
  line_->setLine(*gift_.line, [this] { hide(); });
}

void GiveToCharaView::playEffect(const std::string& skeleton, const std::string& animation) {
  SpineHelper& spine = borrow(skeleton);
  // Stopping the animation does not give the skeleton back; it stays borrowed until held_ is
  // cancelled.
  playOnce(spine, animation, [&spine] { spine.stopAnimation(); });
}

}  // namespace zq
