#include "view/question/helper.hpp"

#include "core/random.hpp"

namespace zq {
namespace {

constexpr int TIP_COUNT = 11;
/// The helper's own words, the same in every language, in the rows of its nine columns.
constexpr auto OPENING = "まずは質問カードを\n選んで\n質問するんだな！";
constexpr Duration PAUSE = 5000ms;

}  // namespace

QuestionHelper::QuestionHelper(Ui& ui) : View(ui) {
  figure_.moveTo(-470, -150);
  figure_.setScale(0.8);
  setOnTap([this] { showText(); });
  text_.setText(OPENING);
  text_.showAll();
  textArea_.alpha = 0;
  hide();
}

void QuestionHelper::show(const Character* chara) {
  figure_.show(chara, "ノーマル");
  hasSpoken_ = false;
  isVisible = true;
}

void QuestionHelper::showText() {
  if (std::exchange(isTyping_, true)) {
    return;
  }
  waiting_.cancel();
  const std::string text = std::exchange(hasSpoken_, true)
                               ? tr(fmt::format("尋問Tips {}", ui.random.between(1, TIP_COUNT)))
                               : OPENING;
  text_.setText(text, [this] {
    isTyping_ = false;
    waiting_.after(
        PAUSE, [this] { fadeText(0, [this] { waiting_.after(PAUSE, [this] { showText(); }); }); });
  });
  fadeText(1, [this] { text_.start(); });
}

/// The text stays as far as it was typed, and shows so at the next showing until a text follows.
void QuestionHelper::hide() {
  waiting_.cancel();
  text_.cancel();
  textArea_.cancelAnimations();
  isTyping_ = false;
  figure_.hide();
  isVisible = false;
}

void QuestionHelper::fadeText(double to, Callback<> onComplete) {
  textArea_.cancelAnimations();
  textArea_.animate({.alpha = to, .time = 200ms, .onComplete = onComplete});
}

}  // namespace zq
