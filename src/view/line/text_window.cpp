/*
 * Types a page's text under an optional name; the icon starts blinking only once the text is fully
 * shown.
 */
#include "view/line/text_window.hpp"

#include "extension/transition.hpp"

namespace zq {
namespace {

constexpr const char* SHAKE = "shake";

}  // namespace

TextWindow::TextWindow(Ui& ui) : View(ui) {
  clear();
}

void TextWindow::type(const std::string& talkerName, const std::string& text) {
  nextIcon_.cancelAnimations();
  nextIcon_.alpha = 0;
  nameText_.setText(talkerName);
  namePlate_.isVisible = !talkerName.empty();
  // Without a name plate the message sits 18 higher.
  messageText.y = talkerName.empty() ? -18 : 0;
  messageText.setText(text, [this] {
    nextIcon_.alpha = 1;
    fadeInOut(nextIcon_, {.minAlpha = 0.2, .time = 1000ms});
  });
  messageText.start();
}

void TextWindow::shake(bool isShaking) {
  cancelTagged(SHAKE);
  // A swing cancelled midway would otherwise leave the window off centre.
  x = 0;
  if (isShaking) {
    const auto swing = [this](double to, Callback<> onComplete) {
      animate(
          {.x = to, .time = 80ms, .easing = thereAndBack, .tag = SHAKE, .onComplete = onComplete});
    };
    // Swings to 30 first, then to -30, with 80 ms for each side.
    swing(30, [swing] { swing(-30, {}); });
  }
}

}  // namespace zq
