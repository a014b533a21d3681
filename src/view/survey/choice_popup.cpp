/*
 * Shows a question with shuffled answers and reports the chosen one. A tap or a key ends in
 * `select` or `hide`, and `shown_` holds the key listener only while the popup is open.
 */
#include "view/survey/choice_popup.hpp"

#include "config/settings.hpp"
#include "core/random.hpp"
#include "extension/key_stack.hpp"

namespace zq {

ChoicePopup::ChoicePopup(Ui& ui, const ProductItemBag& itemBag)
    : View(ui), itemList_(add<ItemListPopup>(itemBag)) {
  alpha = 0;
}

ChoicePopup::ChoicePopup(Ui& ui, ItemListPopup& itemList) : View(ui), itemList_(itemList) {
  alpha = 0;
}

void ChoicePopup::show(const ChoiceSet& choiceSet, std::vector<Item> items, ShowOptions options) {
  // Drops the key listener of an earlier `show` that was not hidden, so that a key is not handled
  // twice.
  shown_.cancel();
  answers_.removeChildren();
  options_ = std::move(options);
  items_ = std::move(items);
  question.setText(choiceSet.question);
  choices_ = ui.random.shuffle(choiceSet.choices);
  for (int i = 0; i < sizeOf(choices_); ++i) {
    // Three answers stand at -40, 80 and 200.
    addAnswer(choices_[i], 120.0 * i - 40);
  }
  ui.keys.addKeyEventListener(shown_, [this](const KeyEvent& key) { return onKey(key); });
  alpha = 1;
  options_.onShown();
}

void ChoicePopup::hide() {
  shown_.cancel();
  answers_.removeChildren();
  itemList_.hide();
  alpha = 0;
  // The options are emptied before `onHidden` runs, so a callback that calls `show` again keeps
  // its new ones.
  std::exchange(options_, {}).onHidden();
}

void ChoicePopup::addAnswer(const Choice& choice, double y) {
  const bool isMarked = choice.isCorrect && ui.settings.isDebug;
  Button& button = answers_.addButton("3x3_bg1.png", {.y = y,
                                                      .width = 800,
                                                      .height = 128,
                                                      .color = isMarked ? colors::yellow : WHITE,
                                                      .label = choice.text,
                                                      .fontSize = 28,
                                                      .onTap = [this, choice] { select(choice); }});
  if (choice.charaIcon) {
    button.addFrame(atlas::CHARA_ICON, *choice.charaIcon, {.x = -300, .scale = 0.38});
  }
  // Somebody who is tapping through the dialogue must not answer by accident.
  button.setEnabled(false);
  button.scope().after(1000ms, [&button] { button.setEnabled(true); });
}

// Takes a copy because `hide` removes the button whose closure holds the choice.
void ChoicePopup::select(Choice choice) {
  // Copied out first, as `hide` empties the options.
  const auto onSelect = options_.onSelect;
  hide();
  onSelect(choice);
}

bool ChoicePopup::onKey(const KeyEvent& key) {
  if (key.isPressOf("enter") && (ui.settings.isDebug || ui.settings.isSimulator)) {
    // In debug or on the simulator, Enter gives the correct answer, without the one-second wait.
    if (const Choice* correct = findBy(choices_, &Choice::isCorrect, true)) {
      select(*correct);
    }
  } else if (key.isPressOf("escape") && options_.canDismiss) {
    hide();
  }
  // True for every press, also of keys that do nothing here, and false for releases.
  return key.isDown;
}

}  // namespace zq
