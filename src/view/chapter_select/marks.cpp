/*
 * Draws the small signs that chapter views share: a pulsing mark, a two-line caption and the badge
 * of the early-clear challenge.
 */
#include "view/chapter_select/marks.hpp"

#include "core/clock.hpp"
#include "model/chapter.hpp"
#include "view/button.hpp"

namespace zq {

void addPulsingMark(View& parent, std::string_view frame, const Placement& placement) {
  // The fade runs back and forth without end, and the tag lets a view cancel the pulses by name.
  parent.addFrame(atlas::COMMON, frame, placement)
      .animate({.alpha = 0.8, .time = 1000ms, .repeat = pingPong, .tag = MARK_PULSE});
}

void addChapterCaption(View& parent, const Chapter& chapter, Vec2 position, bool isLocked) {
  parent.addText(
      fill("%s\n%s", chapter.chapterLabel, isLocked ? HIDDEN_TITLE : chapter.chapterTitle),
      {.x = position.x,
       .y = position.y,
       .fontSize = 22,
       .maxWidth = 244,
       .align = Align::center,
       .color = isLocked ? 0.8 : 1});
}

EarlyClearBadge::EarlyClearBadge(Ui& ui) : View(ui) {
  moveTo(400, -244);
  isVisible = false;
  plate_.addFrame(atlas::COMMON, "balloon_special",
                  {.width = 300, .height = 80, .color = colors::neonRed});
  plate_.addText("早期クリア挑戦中！", {.x = -22, .y = -13, .fontSize = 21});
  plate_.addFrameButton(atlas::COMMON, "btn_help",
                        {.x = 108, .y = 0, .scale = 0.85, .onTap = [this] { onTapHelp(); }});
}

void EarlyClearBadge::setExpire(std::optional<Time> expire) {
  // The text is set only when there is an end, shown as month, day and time, such as "04/30 12:00
  // まで".
  isVisible = expire.has_value();
  if (expire) {
    deadline_.setText(fill("%s まで", ui.clock.format(*expire, "%m/%d %H:%M")));
  }
}

}  // namespace zq
