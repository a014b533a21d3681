/*
 * Builds a menu that slides in from the right edge over a dimmed screen. All its parts lie in one
 * group, and opening, closing and following the screen's size only move that group to the x that
 * `edge` works out from `isOpen_`. The owner adds rows first and then calls `show`; the rows are
 * removed when the closing slide ends.
 */
#include "view/side_menu.hpp"

#include "extension/colors.hpp"
#include "platform/display/stage.hpp"
#include "platform/widget/slider.hpp"
#include "platform/widget/switch.hpp"
#include "util/image_sheet.hpp"

namespace zq {
namespace {

// A button is as wide as the menu and stands 10 right of its row's centre; the list is widened
// by twice that, so that its right end meets the screen's edge instead of running past it.
constexpr double BUTTON_WIDTH = 300;
constexpr double BUTTON_SHIFT = 10;
// 300 + 2 × 10 = 320. The row's centre is then at 160 and the button's at 170, so the button ends
// at 170 + 150 = 320, the list's right end.
constexpr double WIDTH = BUTTON_WIDTH + 2 * BUTTON_SHIFT;
constexpr Duration SLIDE_TIME = 200ms;

}  // namespace

SideMenuView::SideMenuView(Ui& ui) : View(ui) {
  fitToScreen();
  alpha = 0;
  add<TapFilter>({.color = {0, 0.6}, .onTap = [this] { hide(); }});
  area_ = &addGroup();
  // Lies above the dimming filter across the menu's width and has no `onTap`, so a tap that lands
  // here does not close the menu.
  area_->add<TapFilter>({.x = WIDTH / 2, .width = WIDTH});
  list_ = &area_->add<TableView>(
      {.x = WIDTH / 2, .width = WIDTH, .height = CONTENT_HEIGHT, .backgroundColor = {0, 0.95}});
  NineSlice& line = area_->addPanel("line_neon_pink.png", {.width = 800, .height = 90});
  // Turned upright, the line stands on the group's origin, which is the list's left edge.
  line.rotation = 90;
  line.touchListener = {};
  stage().resized.connect(scope(), [this] { followScreen(); });
  followScreen();
}

void SideMenuView::addButtonRow(const ButtonRow& button, double height) {
  Row& row = list_->insertRow(height);
  row.addButton("3x3_btn_cancel.png", {.x = row.centerX + BUTTON_SHIFT,
                                       .y = row.centerY,
                                       .width = BUTTON_WIDTH,
                                       .height = 85,
                                       .label = button.label,
                                       .fontSize = button.fontSize,
                                       .invalidTime = button.invalidTime,
                                       .onTap = button.onTap});
}

void SideMenuView::addSwitchRow(const SwitchRow& toggle) {
  Row& row = list_->insertRow(100);
  row.addText(toggle.title, {.x = row.centerX, .y = 22, .fontSize = 22, .color = colors::yellow});
  row.addText(toggle.offLabel, {.x = row.centerX - 95, .y = 68, .fontSize = 24});
  row.addText(toggle.onLabel, {.x = row.centerX + 95, .y = 68, .fontSize = 24});
  row.add<Switch>({.x = row.centerX, .y = 68, .isOn = toggle.isOn, .onChange = toggle.onChange})
      .name = toggle.title;
}

void SideMenuView::addVolumeRow(const VolumeRow& slider) {
  Row& row = list_->insertRow(100);
  row.addText(slider.title, {.x = row.centerX, .y = 22, .fontSize = 22});
  // The slider counts in whole percent, the callbacks in 0 to 1. Rounding matters because 0.29 *
  // 100 comes out just under 29 and would be cut to 28. Dividing by 100.0 rather than 100 keeps
  // the fraction on the way back.
  row.add<Slider>({.strip = ui.sheets.getImage("image/ui/slider/slider.png"),
                   .x = row.centerX,
                   .y = 65,
                   .width = BUTTON_WIDTH,
                   .value = static_cast<int>(std::lround(slider.volume * 100)),
                   .onChange = [tell = slider.onChange](int value) { tell(value / 100.0); },
                   .onRelease = [tell = slider.onRelease](int value) { tell(value / 100.0); }});
}

void SideMenuView::show() {
  // An empty row that leaves space below the last entry, which is why the owner's rows must be
  // added before this call.
  list_->insertRow(120);
  list_->scrollToPosition({0, 0});
  // Must be set before `edge` is called below, which reads it to choose the target.
  isOpen_ = true;
  alpha = 1;
  // A closing slide that is still under way would otherwise end by removing the rows and making
  // the reopened menu transparent.
  area_->cancelAnimations();
  area_->animate({.x = edge(), .time = SLIDE_TIME});
}

void SideMenuView::hide() {
  isOpen_ = false;
  area_->cancelAnimations();
  area_->animate({.x = edge(), .time = SLIDE_TIME, .onComplete = [this] {
                    // The rows stay until the slide is over, so that the menu does not empty while
                    // it can still be seen.
                    removeRows();
                    alpha = 0;
                  }});
}

void SideMenuView::followScreen() {
  area_->x = edge();
}

/// Where the list's left edge belongs.
double SideMenuView::edge() const {
  const double halfWidth =
      std::min(stage().visibleArea().width / ui.containerScale(), CONTENT_WIDTH) / 2;
  // With a half width of 500, the open list starts at 500 - 320 = 180 and the closed one at 550.
  // The extra 50 also takes the upright line out of sight, as it reaches 45 to the left of the
  // edge.
  return isOpen_ ? halfWidth - WIDTH : halfWidth + 50;
}

}  // namespace zq
