/*
 * Runs one attempt at a question. set() loads the statement and the choices, show() starts the
 * filling, confirm() gathers the answer, and checkAnswer() has the blanks stamped in turn and
 * reports the choices. Two child scopes divide the attempt: `filling_` carries the key listener
 * and the notice, `checking_` the timers of the stamps and the report. reset() cancels both, so
 * nothing of an earlier attempt reaches into the next.
 */
#include "view/question/answer_sheet.hpp"

#include "config/settings.hpp"
#include "core/log.hpp"
#include "extension/key_stack.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

constexpr int BLANK_COUNT = 4;

}  // namespace

AnswerSheet::AnswerSheet(Ui& ui) : View(ui) {
  addPanel("3x3_bg_with_line_neon_red.png", {.y = -224, .width = 380, .height = 90});
  addFrame(atlas::QUESTION, "title_icon_answer", {-100, -224});
  addFrame(atlas::QUESTION, "title_answer", {30, -224});
  confirmButton_.setLabelImage(addFrame(atlas::QUESTION, "answer_confirm_ja"));
  for (int index = 0; index < BLANK_COUNT; ++index) {
    buttons_.push_back(&add<BlankButton>(index));
  }
  hide();
}

void AnswerSheet::set(const BlankedQuestion& question, Callback<> onStartCheck,
                      Callback<const Choices&> onCheckComplete) {
  reset();
  onStartCheck_ = std::move(onStartCheck);
  onCheckComplete_ = std::move(onCheckComplete);
  statement_.setText(question.getBlankedText());
  std::vector<Choices> choices = question.getChoices();
  // Pads the list to four, so a question with two blanks gives the last two buttons no choices,
  // which makes them invisible. Choices beyond the fourth blank are dropped.
  choices.resize(BLANK_COUNT);
  for (int index = 0; index < BLANK_COUNT; ++index) {
    buttons_[index]->setChoices(choices[index]);
  }
}

void AnswerSheet::show() {
  // reset() has just cancelled `filling_`, so repeated calls do not pile up listeners.
  reset();
  isVisible = true;
  ui.keys.addKeyEventListener(filling_, [this](const KeyEvent& key) { return onKey(key); });
}

void AnswerSheet::hide() {
  filling_.cancel();
  isVisible = false;
}

void AnswerSheet::toggle() {
  isVisible = !isVisible;
}

void AnswerSheet::reset() {
  filling_.cancel();
  checking_.cancel();
  for (BlankButton* button : buttons_) {
    button->reset();
  }
  // The fade begun in confirm() may still be running and would draw the alpha back to 0.
  confirmButton_.cancelTagged("fade");
  confirmButton_.alpha = 1;
  confirmButton_.setEnabled(true);
  cancelAnimations();
  moveTo(-182, 0);
  setScale(1);
}

void AnswerSheet::confirm() {
  Choices choices;
  for (const BlankButton* button : buttons_) {
    // An invisible blank without a selection is skipped, while a visible one stops the
    // confirmation. Three visible blanks thus give three choices, in the order of the buttons.
    if (button->selectedValue()) {
      choices.push_back(*button->selectedValue());
    } else if (button->isVisible) {
      ui.modal.showNotice(filling_, tr("未選択の項目があります"));
      return;
    }
  }
  // Ends the key listener before the check begins, so Enter cannot confirm a second time.
  filling_.cancel();
  onStartCheck_();
  confirmButton_.setEnabled(false);
  confirmButton_.animate({.alpha = 0, .time = 300ms, .tag = "fade"});
  for (BlankButton* button : buttons_) {
    button->lock();
  }
  animate({.x = 0, .y = -30, .scale = 1.2, .time = 300ms, .onComplete = [this, choices] {
             checkAnswer(choices);
           }});
}

void AnswerSheet::checkAnswer(const Choices& choices) {
  Duration at{};
  // With four buttons the stamps fall at 1, 2, 3 and 4 seconds and the report comes at 6.
  // Invisible blanks take up their second too, though stamp() does nothing without a selection.
  for (BlankButton* button : buttons_) {
    at += 1000ms;
    checking_.after(at, [button] { button->stamp(); });
  }
  checking_.after(at + 2000ms, [this, choices] {
    if (!onCheckComplete_) {
      log::print("WARNING: onCompleteが設定されていません");
    }
    onCheckComplete_(choices);
  });
}

/// For developers, each Enter fills one blank rightly and the last confirms.
bool AnswerSheet::onKey(const KeyEvent& key) {
  if (!key.isPressOf("enter") || !(ui.settings.isDebug || ui.settings.isSimulator)) {
    return false;
  }
  // Invisible blanks do not count as wrong, so they never hold up the confirmation. A visible one
  // does while it is empty or holds an incorrect choice, which Enter then replaces.
  const auto isWrong = [](const BlankButton* button) {
    return button->isVisible && !(button->selectedValue() && button->selectedValue()->isCorrect);
  };
  if (BlankButton** wrong = findIf(buttons_, isWrong)) {
    (*wrong)->selectCorrect();
  } else {
    confirm();
  }
  return true;
}

}  // namespace zq
