// The journal's first page: the members of the club.
#pragma once

#include "view/chara_selector.hpp"

namespace zq {

// Configures the character selector as a page with a transparent background and adds a button that
// leads to the fan book. Choosing a character is left to the base class; the button hides this
// page first and then runs the callback it was given, so the callback starts with the hiding
// already begun.
class JournalCharaSelect : public CharaSelector {
public:
  JournalCharaSelect(Ui& ui, Callback<> onTapFanbookBtn)
      : CharaSelector(ui, {.panelHeight = 540,
                           .hideDetail = true,
                           .hideQuestionIcon = true,
                           .charaAreaY = 5,
                           .bgColor = TRANSPARENT}) {
    fg.addButton("3x3_btn_ok_pink.png", {.x = 440,
                                         .y = 195,
                                         .width = 210,
                                         .height = 76,
                                         .label = tr("ファンブックを見る"),
                                         .fontSize = 20,
                                         .onTap = [this, onTapFanbookBtn] {
                                           hide();
                                           onTapFanbookBtn();
                                         }});
  }
};

}  // namespace zq
