/*
 * Shows a looping title, a line that depends on what raised the level, and an OK button that hides
 * the popup. The panel is reused, while the title is made anew by each show().
 */
#include "view/question/level_up_popup.hpp"

#include "view/effect_view.hpp"

namespace zq {
namespace {

class Title : public EffectView {
public:
  explicit Title(Ui& ui) : EffectView(ui) {
    y = -170;
    for (const char* skeleton : {"text", "effect_kirapachi"}) {
      playLoop(borrow(skeleton), "text_q_lv_up_special_loop");
    }
  }
};

}  // namespace

LevelUpPopup::LevelUpPopup(Ui& ui)
    : CommonPopup(ui, {.panelWidth = 800, .panelHeight = 500, .hideClose = true}) {}

void LevelUpPopup::show(QuestionActor::LevelUpBy by, Callback<> onComplete) {
  // Tied to the scope of the showing, so the title is not meant to outlast it.
  fg.add<Title>().endWith(shown_);
  description_.setText(
      tr(by == QuestionActor::LevelUpBy::card ? "レベルアップbyカード" : "レベルアップby山札"));
  // Set at each showing, so the button carries the callback of the latest one.
  okButton_.onTap = [this, onComplete] { hide({.onComplete = onComplete}); };
  Popup::show();
}

}  // namespace zq
