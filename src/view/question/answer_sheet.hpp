// The sheet on which the statement's four blanks are filled in and then stamped.
#pragma once

#include "view/question/blank_button.hpp"
#include "view/question/statement_box.hpp"

namespace zq {

/// It has no way out but the check, and nothing beneath it can be touched.
class AnswerSheet : public View {
public:
  using Choices = std::vector<BlankAndChoices::Choice>;

  explicit AnswerSheet(Ui& ui);

  void set(const BlankedQuestion& question, Callback<> onStartCheck,
           Callback<const Choices&> onCheckComplete);
  /// Starts from empty blanks.
  void show();
  /// Hides it and stops its keys; the blanks keep what they hold.
  void hide();
  /// Flips the visibility alone: the blanks keep what they hold.
  void toggle();
  /// Empty blanks in their row and an opaque confirm button, for a new attempt.
  void reset();

private:
  void confirm();
  void checkAnswer(const Choices& choices);
  bool onKey(const KeyEvent& key);

  TapFilter& filter_ = add<TapFilter>(
      {.width = 1.5 * CONTENT_WIDTH, .height = 1.5 * CONTENT_HEIGHT, .color = {0, 0.6}});
  NineSlice& panel_ = addPanel("3x3_bg_with_line_neon_red.png", {.width = 840, .height = 448});
  StatementBox& statement_ = add<StatementBox>(Vec2{0, -52}, 32);
  Button& confirmButton_ = addFrameButton(
      atlas::QUESTION, "btn_answer",
      {.x = 322, .y = 135, .scale = 0.8, .seFile = "audio/se/shingi_push.mp3", .onTap = [this] {
         confirm();
       }});
  std::vector<BlankButton*> buttons_;
  Callback<> onStartCheck_;
  Callback<const Choices&> onCheckComplete_;
  Scope filling_ = scope().child();
  Scope checking_ = scope().child();
};

}  // namespace zq
