/*
 * Lays out the cast in rows of eight and passes a tap on to the caller. Each `show` builds the
 * cells anew, so a character introduced since the last time loses the silhouette then. The cells
 * keep references to the characters, which must outlive them.
 */
#include "view/chara_list.hpp"

#include "extension/colors.hpp"
#include "model/character.hpp"
#include "view/modal.hpp"

namespace zq {

CharaList::CharaList(Ui& ui)
    : TitledPopup(ui, {.title = ui.tr("人物一覧"),
                       .panelWidth = 1230,
                       .panelHeight = 580,
                       .hideQuestionIcon = true,
                       .hideTableView = true,
                       .hideInfoIcon = true}) {
  // The base class makes the close button before `cells_` exists, so without this the grid would
  // lie over it.
  closeButton.toFront();
}

void CharaList::show(const std::vector<const Character*>& charas,
                     Callback<const Character&> onTapChara, Callback<> onHidden) {
  cells_.removeChildren();
  // `place` is the index in `charas`, so a character without an icon leaves a gap in the grid and
  // the later ones don't move up.
  for (size_t place = 0; place < charas.size(); ++place) {
    if (charas[place]->icon) {
      addCell(*charas[place], place, onTapChara);
    }
  }
  onTapClose = [this, onHidden] { hide({.onComplete = onHidden}); };
  Popup::show();
}

void CharaList::addCell(const Character& chara, size_t place,
                        const Callback<const Character&>& onTapChara) {
  constexpr size_t COLUMNS = 8;
  // Place 10 is column 2 of row 1, at x 2 * 135 - 480 = -210 and y 160 - 160 = 0. The row relies
  // on the integer division coming first.
  View& cell = cells_.addGroup(place % COLUMNS * 135.0 - 480, place / COLUMNS * 160.0 - 160);
  // Someone not yet met is a silhouette, name and all.
  View& silhouette = cell.addGroup();
  silhouette.tint = chara.isIntroduced ? 1 : 0.1;
  silhouette.addPanel("3x3_selecting_frame_blue.png", {0, -6, 124, 124});
  silhouette.addFrame(atlas::CHARA_ICON, *chara.icon, {.y = -6, .scale = 0.56})
      .setOnTap([this, &chara, onTapChara] {
        if (chara.isIntroduced) {
          onTapChara(chara);
        } else {
          ui.modal.showNotice(scope(), tr("このキャラはまだ未開放です"));
        }
      });
  silhouette.addText(chara.isIntroduced ? chara.name : "???",
                     {.y = 66, .fontSize = 16, .maxWidth = 130, .color = colors::white});
}

}  // namespace zq
