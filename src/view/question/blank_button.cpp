/*
 * Keeps the choices and the selection of one blank and shows the selection on its button. A tap
 * opens a picker, whose candidates lead to select(), which stores the choice, relabels the button
 * and closes the picker. For the check, lock() stops the taps and stamp() marks the selection as
 * right or wrong. reset() undoes all of this but leaves the choices in place.
 */
#include "view/question/blank_button.hpp"

#include "config/settings.hpp"
#include "core/random.hpp"
#include "util/audio_manager.hpp"
#include "view/widget/table_view.hpp"

namespace zq {
namespace {

// `index_` reads this table without a check, so a button's index must lie between 0 and 3.
constexpr const char* NUMBERS[] = {"①", "②", "③", "④"};

// Index 0 rests at -285 and index 3 at 165.
double restingX(int index) {
  return 150.0 * index - 285;
}

/// A longer answer is set smaller. Our answers are kept short enough to fit the label in one row.
double fontSizeFor(const std::string& text) {
  // Counts characters rather than bytes, since one Japanese character takes several bytes in
  // UTF-8. Three characters give size 30, four give 24, five to nine give 20, and ten or more give
  // 18.
  const size_t length = decodeUtf8(text).size();
  return length >= 10 ? 18 : length >= 5 ? 20 : length == 4 ? 24 : 30;
}

}  // namespace

BlankButton::BlankButton(Ui& ui, int index) : View(ui), index_(index) {
  y = 135;
  reset();
}

void BlankButton::setChoices(const std::vector<Choice>& choices) {
  choices_ = ui.random.shuffle(choices);
  // The sheet takes an invisible blank as one the question does not have.
  isVisible = !choices_.empty();
}

void BlankButton::selectCorrect() {
  // One choice must be marked correct, as the result of the search is dereferenced at once.
  select(*findBy(choices_, &Choice::isCorrect, true));
}

void BlankButton::lock() {
  button_.setEnabled(false);
  // Widens the spacing from 150 to 190: index 0 stays at -285, while index 3 moves from 165 to
  // 285.
  animate({.x = restingX(index_) + 40 * index_, .time = 300ms});
}

void BlankButton::stamp() {
  if (!selected_) {
    return;
  }
  const std::string verdict = selected_->isCorrect ? "correct" : "incorrect";
  const auto land = [this, verdict] {
    ui.se.play("audio/se/don.mp3");
    ui.se.play("audio/se/" + verdict + ".mp3");
  };
  // Starts transparent at ten times its size and shrinks into place; the sounds wait until it has
  // landed.
  stamp_ = addFrame(atlas::COMMON, verdict, {.x = -50, .y = -42, .scale = 10, .alpha = 0});
  stamp_->animate({.alpha = 1, .scale = 1, .time = 500ms, .easing = inCubic, .onComplete = land});
}

void BlankButton::reset() {
  // A slide begun by lock() would otherwise go on and carry the button away from its resting
  // place.
  cancelAnimations();
  x = restingX(index_);
  selected_.reset();
  setLabel(NUMBERS[index_], 32);
  button_.setEnabled(true);
  stamp_.remove();
  closePicker();
}

/// On the stage above the whole screen, placed and scaled as a scene is.
void BlankButton::openPicker() {
  closePicker();
  View& picker = ui.layers.top.addGroup();
  picker.fitToScreen();
  picker_ = picker;
  // The picker hangs on the top layer, not under this view, so it needs a removal of its own.
  // closePicker() merely cancels the scope, and this handler does the rest.
  picking_.onCancel([this] { picker_.remove(); });
  picker_->add<TapFilter>(
      {.width = 1.5 * CONTENT_WIDTH, .height = 1.5 * CONTENT_HEIGHT, .color = {0, 0.4}});
  View& panel = picker_->addGroup(320, -45);
  panel.addPanel("3x3_bg_with_line_neon_red.png", {.width = 600, .height = 600});
  panel.addText(tr("「%s」に当てはまるものを選んでください。", NUMBERS[index_]),
                {.y = -235, .fontSize = 28, .width = 480, .align = Align::center});
  auto& list = panel.add<TableView>({.y = 45, .width = 560, .height = 460});
  for (const Choice& choice : choices_) {
    addCandidate(list.insertRow(choice.image ? 140 : 100), choice);
  }
}

void BlankButton::addCandidate(Row& row, const Choice& choice) {
  Button& button = row.addButton("3x3_bg1.png", {.x = row.centerX,
                                                 .y = row.centerY,
                                                 .width = 500,
                                                 .height = row.size.height,
                                                 .onTap = [this, choice] { select(choice); }});
  button.setLabelImage(row.addText(choice.text, {.fontSize = 32, .maxWidth = 420}));
  // In debug mode the correct candidate stands out in yellow.
  button.setFillColor(choice.isCorrect && ui.settings.isDebug ? Color{1, 1, 0} : colors::red);
  if (choice.image) {
    button.addFrame(atlas::CHARA_ICON, *choice.image, {.x = -210, .scale = 0.42, .anchorX = 0});
  }
}

void BlankButton::select(const Choice& choice) {
  selected_ = choice;
  setLabel(choice.text, fontSizeFor(choice.text));
  // Comes last because `choice` can belong to the handler of the tapped candidate, which goes away
  // with the picker.
  closePicker();
}

void BlankButton::setLabel(const std::string& text, double fontSize) {
  button_.setLabelImage(addText(text, {.fontSize = fontSize}));
}

void BlankButton::closePicker() {
  picking_.cancel();
}

}  // namespace zq
