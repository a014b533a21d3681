// One blank of the answer sheet, with the picker that fills it.
#pragma once

#include "model/question/blanked_question.hpp"
#include "view/button.hpp"

namespace zq {

class Row;

class BlankButton : public View {
public:
  using Choice = BlankAndChoices::Choice;

  /// `index` counts from 0. The picker opens above the whole screen.
  BlankButton(Ui& ui, int index);

  /// Shuffles them once, for every opening of the picker.
  void setChoices(const std::vector<Choice>& choices);
  const std::optional<Choice>& selectedValue() const { return selected_; }
  /// Picks the right candidate, for developers.
  void selectCorrect();

  /// Takes no more taps, and slides aside to make room for the stamps.
  void lock();
  void stamp();
  void reset();

private:
  void openPicker();
  void addCandidate(Row& row, const Choice& choice);
  void select(const Choice& choice);
  void setLabel(const std::string& text, double fontSize);
  void closePicker();

  const int index_;
  Button& button_ = addButton("3x3_btn_ok_pink.png",
                              {.width = 144, .height = 100, .onTap = [this] { openPicker(); }});
  std::vector<Choice> choices_;
  std::optional<Choice> selected_;
  Weak<Image> stamp_;
  Weak<View> picker_;
  /// Takes the picker away with the button.
  Scope picking_ = scope().child();
};

}  // namespace zq
