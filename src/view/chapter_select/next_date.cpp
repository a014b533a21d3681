/*
 * Shows who is still in the game and plays the departure of those who leave. show draws the count
 * and a grid of icons, in which the leaving characters are still lit, then starts one effect for
 * each of them; when the blinking ends, the count drops. hide has to come before another show,
 * because show adds icons without removing the old ones.
 */
#include "view/chapter_select/next_date.hpp"

#include "model/character.hpp"
#include "model/next_date.hpp"
#include "util/audio_manager.hpp"

namespace zq {
namespace {

constexpr double ICON_SCALE = 0.72;
constexpr Duration BLINK_FADE = 30ms;
constexpr Duration BLINK_PAUSES[] = {500ms, 10ms, 800ms, 10ms,  300ms,
                                     10ms,  10ms, 10ms,  800ms, 10ms};

Vec2 placeOfIcon(int index) {
  // Eight icons make a row, centred on x = 0: index 0 stands at -535.5 and index 7 at 535.5. Later
  // rows shift right by 72, so index 8 stands at -463.5, 165 lower.
  const int row = index / 8;
  return {(index % 8 - 3.5) * 153 + (row > 0 ? 72 : 0), -105.0 + row * 165};
}

}  // namespace

NextDateView::NextDateView(Ui& ui) : View(ui) {
  alpha = 0;
  backdrop_.add<TapFilter>({});
  backdrop_.addImage("image/ui/bg/bg_red.jpg", {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  // Inside the 1280 units that every screen shows, with a margin to its edges: the icons of a
  // full row reach 607 units either side.
  backdrop_.addPanel("3x3_bg_blur.png", {.y = -22, .width = 1244, .height = 380});
  backdrop_.addPanel("3x3_frame_white.png",
                     {.y = -22, .width = 1250, .height = 386, .color = colors::neonRed});
  next_.setLabelImage(next_.addFrame(atlas::COMMON, "next_day_ja"));
}

void NextDateView::show(const NextDate& nextDate, const Characters& characters,
                        Callback<> onTapNext) {
  alpha = 1;
  drawCount(nextDate);
  int index = 0;
  for (const Character* character : characters.findByCharacterIds(nextDate.shownCharas)) {
    const Vec2 place = placeOfIcon(index++);
    const std::string icon = character->icon.value_or("");
    const bool isSurvivor = contains(nextDate.suspects, character->charaId);
    View& cell = icons_.addGroup(place.x, place.y);
    cell.addFrame(atlas::CHARA_ICON, icon, {.scale = ICON_SCALE, .color = isSurvivor ? 1 : 0.2});
    cell.addFrame(atlas::COMMON, "frame_metal");
    if (contains(nextDate.targetCharas, character->charaId)) {
      // The suspects still include those who leave: with 10 suspects and 2 targets the count
      // starts at 10 and becomes 8. Effects running together all write this same final number.
      playLeaveEffect(cell, icon, sizeOf(nextDate.suspects) - sizeOf(nextDate.targetCharas));
    }
  }

  next_.onTap = std::move(onTapNext);
  next_.alpha = 0.5;
  next_.setEnabled(false);
  // The blinking takes about 2.8 s and the ghost 1.5 s more, so the button starts to brighten only
  // after the effect. It answers after 5.3 s.
  next_.animate({.alpha = 1, .time = 300ms, .delay = 5000ms, .onComplete = [this] {
                   next_.setEnabled(true);
                 }});
}

void NextDateView::hide() {
  alpha = 0;
  icons_.removeChildren();
  // Otherwise the delayed animation could enable the button after the view is hidden.
  next_.cancelAnimations();
}

void NextDateView::drawCount(const NextDate& nextDate) {
  // The count ends where the label's gap does: just before "/total".
  const int total = sizeOf(nextDate.shownCharas);
  // Set only to measure the width of "/total"; the full label replaces it two lines on.
  label_.setText(fill("/%s", total));
  const double totalWidth = label_.width();
  label_.setText(tr("生存人数　　/%s", total));
  // With the label's right edge at 100 and "/total" 40 wide, the count is placed at 56, which
  // leaves a gap of 4.
  count_.x = label_.bounds().right() - totalWidth - 4;
  count_.setText(std::to_string(nextDate.suspects.size()));
}

void NextDateView::blink(Image& blood, size_t step, Callback<> onComplete) {
  // Even steps fade in and odd ones out, so the tenth and last, step 9, leaves the blood hidden
  // before onComplete runs.
  if (step == std::size(BLINK_PAUSES)) {
    onComplete();
    return;
  }
  blood.animate({.alpha = step % 2 == 0 ? 1 : 0,
                 .time = BLINK_FADE,
                 .delay = BLINK_PAUSES[step],
                 .onComplete = [=, this, &blood] { blink(blood, step + 1, onComplete); }});
}

void NextDateView::playLeaveEffect(View& cell, const std::string& icon, int survivorsAfter) {
  Image& blood = cell.addFrame(atlas::COMMON, "deco_frame_blood", {.alpha = 0});
  blink(blood, 0, [=, this, &cell, &blood] {
    blood.animate({.alpha = 1, .time = BLINK_FADE});
    // The ghost grows beyond its cell and would otherwise pass under neighbours added later.
    cell.toFront();
    Image& ghost = cell.addFrame(atlas::CHARA_ICON, icon, {.scale = ICON_SCALE});
    ghost.animate(
        {.alpha = 0, .scale = 1.2, .time = 1500ms, .easing = outCubic, .onComplete = [&ghost] {
           ghost.removeSelf();
         }});
    count_.setText(std::to_string(survivorsAfter));
    ui.se.play("audio/se/don.mp3");
  });
}

}  // namespace zq
