/*
 * Types a character's words into a window and blinks a mark once they are complete. `say` starts a
 * page; `finishTyping` then tells its caller whether a tap was used up by completing the text
 * (true) or may lead on to the next page (false). `hide` empties the box for the next speaker.
 */
#include "view/club_room/speech_box.hpp"

#include "extension/transition.hpp"
#include "model/line.hpp"
#include "util/audio_manager.hpp"

namespace zq {

SpeechBox::SpeechBox(Ui& ui, const Options& options)
    : View(ui),
      window_(addPanel("3x3_story_popup.png", {options.window.center().x, options.window.center().y,
                                               options.window.width, options.window.height})),
      plate_(addFrame(atlas::COMMON, "name.png", options.namePlate)),
      name_(addText("", options.name)),
      text_(add<MarkerText>(options.text)),
      nextMark_(addFrame(atlas::COMMON, "next.png", {options.nextMark.x, options.nextMark.y})) {
  hide();
}

void SpeechBox::say(const std::string& speaker, const Page& page) {
  isVisible = true;
  // The mark may still be blinking from the page before, and must be out of sight while the new
  // text is typed.
  stopBlinking();
  name_.setText(speaker);
  text_.setText(page.text.value_or(""), [this] {
    nextMark_.alpha = 1;
    fadeInOut(nextMark_, {.minAlpha = 0.2, .time = 1000ms});
  });
  text_.start();
  // An empty text is shown in full at once, and its page waits for the next tap like any other.
  if (text_.isAllShown()) {
    text_.showAll();
  }

  // A page without `bgm` leaves the music as it is; `NO_BGM` is told apart from a file name and
  // passes an empty path.
  if (page.bgm) {
    ui.bgm.play(page.bgm == Page::NO_BGM ? "" : "audio/bgm/" + *page.bgm);
  }
  if (page.se) {
    ui.se.play("audio/se/" + *page.se);
  }
}

bool SpeechBox::finishTyping() {
  if (text_.isAllShown()) {
    return false;
  }
  text_.showAll();
  return true;
}

void SpeechBox::hide() {
  isVisible = false;
  name_.setText("");
  text_.setText("");
  stopBlinking();
}

void SpeechBox::stopBlinking() {
  // The animation goes first, since a running fade would overwrite the alpha set next.
  nextMark_.cancelAnimations();
  nextMark_.alpha = 0;
}

}  // namespace zq
