#include "view/question/helper.hpp"

#include "core/random.hpp"

namespace zq {
namespace {

constexpr int TIP_COUNT = 11;
constexpr Duration PAUSE = 5000ms;

}  // namespace

QuestionHelper::QuestionHelper(Ui& ui) : View(ui) {
  figure_.moveTo(-470, -150);
  figure_.setScale(0.8);
  setOnTap([this] { showText(); });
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
                               : tr("尋問Tips 最初");
  text_.setText(text, [this] {
    isTyping_ = false;
    waiting_.after(
        PAUSE, [this] { fadeText(0, [this] { waiting_.after(PAUSE, [this] { showText(); }); }); });
  });
  fadeText(1, [this] { text_.start(); });
}

void QuestionHelper::hide() {
  waiting_.cancel();
  text_.cancel();
  textArea_.cancelAnimations();
  textArea_.alpha = 0;
  isTyping_ = false;
  figure_.hide();
  isVisible = false;
}

void QuestionHelper::fadeText(double to, Callback<> onComplete) {
  textArea_.cancelAnimations();
  textArea_.animate({.alpha = to, .time = 200ms, .onComplete = onComplete});
}

}  // namespace zq
