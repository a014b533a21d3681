/*
 * Shows a scrolling grid of characters, with optional title, help and close buttons fixed at
 * construction. `show` stores the content and `update` turns it into cells, whose handlers look up
 * the callbacks in `content_` at the time of the tap. `charaIcons_` mirrors the views in `cells_`,
 * so the two are filled and emptied together. The characters must outlive the cells, which refer
 * to them.
 */
#include "view/chara_selector.hpp"

#include "model/character.hpp"
#include "platform/widget/scroll_view.hpp"

namespace zq {
namespace {

constexpr size_t COLUMNS = 6;
/// A longer list scrolls.
constexpr size_t FITTING_CELLS = 3 * COLUMNS;

}  // namespace

CharaSelector::CharaSelector(Ui& ui, const Options& options)
    : Popup(ui, options.bgColor),
      panel(fg.addPanel(NEON_PANEL,
                        {options.panelX, options.panelY, options.panelWidth, options.panelHeight})),
      messageText(fg.addText(options.message, {.y = -180, .fontSize = 26, .color = 0.7})),
      characterArea_(fg.add<ScrollView>({.y = options.charaAreaY,
                                         .width = 1100,
                                         .height = options.charaAreaHeight,
                                         .horizontalScrollDisabled = true})),
      cells_(characterArea_.content().adopt(std::make_unique<View>(ui))),
      emptyText_(fg.addText(tr("現在使用出来るキャラはいません"), {.fontSize = 30, .color = 0.7})),
      hideDetail_(options.hideDetail) {
  // Height counts from the popup's centre, so a panel 600 high puts the title at -300.
  const double titleY = -options.panelHeight / 2;
  if (!options.titleStr.empty()) {
    fg.addFrame(atlas::COMMON, "bg_title", {-260, titleY + 5});
    fg.addText(options.titleStr, {.x = -270, .y = titleY, .fontSize = 24, .maxWidth = 280});
  }
  if (!options.hideQuestionIcon) {
    fg.addFrameButton(atlas::COMMON, "btn_help",
                      {.x = -101, .y = titleY, .onTap = [this] { content_.onTapQuestionIcon(); }});
  }
  if (options.shownClose) {
    addCloseButton(fg, panel, options.closeButtonX,
                   options.closeButtonY.value_or(panel.bounds().y + 60), [this] { onTapClose(); });
  }
}

void CharaSelector::show(Content content, const PopupTransition& transition) {
  content_ = std::move(content);
  // The content must be stored first, since the cells are made from it.
  update();
  characterArea_.scrollToPosition({});
  Popup::show(transition);
}

void CharaSelector::hide(const PopupTransition& transition) {
  // Keeps the cells visible through the fade and removes them before the caller's `onComplete`
  // runs.
  Popup::hide({transition.effect, [this, onComplete = transition.onComplete] {
                 removeCells();
                 onComplete();
               }});
}

// Leaves the scroll position alone, so a refresh doesn't throw the player back to the top as
// `show` does.
void CharaSelector::update() {
  removeCells();
  for (const Character* chara : content_.characters) {
    insertCharacter(*chara);
  }
  emptyText_.isVisible = charaIcons_.empty();
  // Up to 18 cells fit in three rows, so scrolling is locked until there is a 19th.
  characterArea_.setIsLocked(charaIcons_.size() <= FITTING_CELLS);
}

void CharaSelector::insertCharacter(const Character& chara) {
  // The count before adding is the new cell's place. Place 8 is column 2 of row 1, at x 2 * 170 +
  // 120 = 460 and y 160 + 45 = 205.
  const size_t place = charaIcons_.size();
  View& cell = cells_.addGroup(place % COLUMNS * 170.0 + 120, place / COLUMNS * 160.0 + 45);
  NineSlice& frame = cell.addPanel("3x3_selecting_frame_blue.png", {0, 34, 150, 150});
  Image& icon = cell.addFrame(atlas::CHARA_ICON, chara.icon.value_or(""), {.y = 34, .scale = 0.65});
  icon.setOnTap([this, &chara] { content_.onSelectCharacter(chara); });
  if (!hideDetail_) {
    cell.addButton("3x3_btn_cancel.png",
                   {.y = 212,
                    .width = 145,
                    .height = 66,
                    .label = tr("詳細"),
                    .fontSize = 20,
                    .onTap = [this, &chara] { content_.onTapCharacterDetail(chara); }});
  }
  charaIcons_.push_back({chara, cell, frame, icon});
  // The cell is already in `charaIcons_` when the hook runs. A later cell may move the vector's
  // storage, so a hook can keep the views a `Cell` refers to, but not the address of the `Cell`
  // itself.
  onCellMade(charaIcons_.back());
}

void CharaSelector::removeCells() {
  // The records hold references to the views, so they go first.
  charaIcons_.clear();
  cells_.removeChildren();
}

}  // namespace zq
