/*
 * Builds a popup's panel, title row, close button and table from one set of options, placed
 * relative to the panel by default. The buttons look up their callbacks when tapped, so an owner
 * can set them after construction.
 */
#include "view/titled_popup.hpp"

namespace zq {

// Members are initialised in declaration order, so panel must be declared before closeButton,
// which is built from it. By default a panel 600 high at y 0 gets a table 470 high at y 25.
TitledPopup::TitledPopup(Ui& ui, const Options& options)
    : Popup(ui, options.bgColor),
      panel(fg.addPanel(options.bgSheet,
                        {options.panelX, options.panelY, options.panelWidth, options.panelHeight})),
      titleText(addTitleRow(options)),
      closeButton(addCloseButton(fg, panel, options.closeButtonX, options.closeButtonY,
                                 [this] { onTapClose(); })),
      tableView(
          fg.add<TableView>({.x = options.panelX,
                             .y = options.tableY.value_or(options.panelY + 25),
                             .width = options.panelWidth - 200,
                             .height = options.tableHeight.value_or(options.panelHeight - 130)})) {
  // Hidden parts are still built, so the references to them stay valid.
  closeButton.isVisible = !options.hideClose;
  tableView.isVisible = !options.hideTableView;
}

Text& TitledPopup::addTitleRow(const Options& options) {
  // A panel of 1000 by 600 at the origin puts the title at -210, -280, near its upper left corner.
  const double titleX = options.panelX - options.panelWidth / 2 + 290;
  const double titleY = options.panelY - options.panelHeight / 2 + 20;
  const Image& plate = fg.addFrame(atlas::COMMON, "bg_title", {titleX, titleY + 5});
  Text& title = fg.addText(options.title, {.x = titleX - 10,
                                           .y = titleY - 5,
                                           .fontSize = 24,
                                           .maxWidth = options.hideInfoIcon ? 370 : 260});
  // Without the icons the text starts further left and may be wider, taking over their space.
  if (options.hideInfoIcon) {
    title.anchorX = 0;
    title.x = titleX - 190;
  } else {
    const double iconX = titleX - plate.width() / 2 + 40;
    fg.addFrame(atlas::COMMON, "icon_fire_green", {iconX, titleY - 5});
    fg.addFrame(atlas::COMMON, "icon_info", {iconX, titleY + 5});
  }
  if (!options.hideQuestionIcon) {
    fg.addFrameButton(atlas::COMMON, "btn_help",
                      {.x = -101, .y = titleY, .onTap = [this] { onTapQuestionIcon(); }});
  }
  return title;
}

}  // namespace zq
