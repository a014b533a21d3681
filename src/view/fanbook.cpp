/*
 * Shows a fanbook as a strip of full-screen pages with a sliding menu on top. show fills the strip
 * and the menu, and both swipes and menu rows turn pages through moveToPage. While a turn runs,
 * isTurning_ keeps new swipes and the menu toggle out. hide empties the strip and calls back.
 */
#include "view/fanbook.hpp"

#include "platform/display/stage.hpp"
#include "view/button.hpp"

namespace zq {
namespace {

constexpr double MENU_WIDTH = 300;
/// How far a swipe moves the page to turn it.
constexpr double TURN_DISTANCE = 20;

}  // namespace

FanbookReader::FanbookReader(Ui& ui) : View(ui) {
  alpha = 0;
  tapArea_.swallowInput();
  tapArea_.touchListener = [this](const Touch& touch) { return onTouch(touch); };
  tapArea_.setOnTap([this] { toggleMenu(); });
  stage().resized.connect(scope(), [this] { placeMenu(); });
  // The signal reports later changes of size, so the first placing is done by hand.
  placeMenu();
}

void FanbookReader::show(const Fanbook& fanbook, Callback<> onHidden) {
  onHidden_ = std::move(onHidden);
  strip_.deleteAllCols();
  for (const FanbookPage& page : fanbook.pages) {
    Row& column = strip_.insertCol(CONTENT_WIDTH);
    column.addImage(fmt::format("image/fanbook/{}/{}", fanbook.itemId, page.image),
                    {column.centerX, column.centerY, CONTENT_WIDTH, CONTENT_HEIGHT});
  }
  fillMenu(fanbook);
  moveToPage(1);
  animate({.alpha = 1, .time = 300ms});
}

void FanbookReader::hide() {
  cancelAnimations();
  alpha = 0;
  strip_.deleteAllCols();
  onHidden_.callOnce();
}

// Runs as the initializer of contents_, so edge_ and menu_ must stay declared before that member.
TableView& FanbookReader::addMenu() {
  menu_.add<TapFilter>({.x = MENU_WIDTH / 2, .width = MENU_WIDTH, .color = {0, 0.6}});
  // Turned by 90 degrees, the line's width becomes its height, which is why it gets
  // CONTENT_HEIGHT.
  menu_.addImage("image/ui/frames/line_neon_blue.png", {.x = MENU_WIDTH, .width = CONTENT_HEIGHT})
      .rotation = 90;
  return menu_.add<TableView>({.x = MENU_WIDTH / 2, .width = MENU_WIDTH, .height = CONTENT_HEIGHT});
}

/// The menu keeps the device's scale, and so its size and the screen's whole height, when the
/// pages shrink to fit a narrow screen.
void FanbookReader::placeMenu() {
  // Dividing by the scale turns screen units into the container's: 1200 visible at scale 0.5 gives
  // -1200.
  edge_.x = -stage().visibleArea().width / 2 / ui.containerScale();
  edge_.setScale(1 / ui.containerScale());
}

void FanbookReader::fillMenu(const Fanbook& fanbook) {
  contents_.deleteAllRows();
  contents_.insertRow(100);
  Row& close = contents_.insertRow(80);
  close.addButton("3x3_btn_cancel.png", {.x = close.centerX,
                                         .y = close.centerY,
                                         .width = 270,
                                         .label = tr("ファンブックを閉じる"),
                                         .fontSize = 22,
                                         .onTap = [this] { hide(); }});
  contents_.insertRow(50).addText(tr("目次"),
                                  {.x = 24, .y = 28, .fontSize = 22, .color = 0.7, .anchorX = 0});
  // Untitled pages get no row but are still counted, so titles on pages 1 and 4 open pages 1 and
  // 4.
  for (int number = 1; const FanbookPage& page : fanbook.pages) {
    if (page.title) {
      Row& row = contents_.insertRow(50);
      row.add<Rect>({row.centerX, row.centerY, MENU_WIDTH, 50, TRANSPARENT});
      row.addText(*page.title, {.x = 40, .y = 25, .fontSize = 24, .maxWidth = 245, .anchorX = 0});
      row.setOnTap([this, number] { moveToPage(number); });
    }
    ++number;
  }
}

void FanbookReader::toggleMenu() {
  if (!isTurning_) {
    isMenuOut_ = !isMenuOut_;
    menu_.cancelAnimations();
    // The menu moves 40 further than its width, which takes the line at its right edge off the
    // screen too.
    menu_.animate({.x = isMenuOut_ ? 0 : -340, .time = 200ms});
  }
}

bool FanbookReader::onTouch(const Touch& touch) {
  Input& input = stage().input();
  // A touch that begins during a turn gets no focus, so its later moves and its end are ignored as
  // well.
  if (touch.phase == Touch::Phase::began && !isTurning_) {
    input.setFocus(tapArea_);
  }
  if (!input.hasFocus(tapArea_)) {
    return true;
  }
  // In the units of the page, which follows the finger at any shape of window.
  const double dx = contentToLocal(touch.position).x - contentToLocal(touch.start).x;
  // A drag to the right goes back: from page 3, dx = 50 aims at page 2. Past either end there is
  // no column, and the strip then stays where it is.
  const int towards = currentPage_ + (dx > 0 ? -1 : 1);
  const bool hasPage = strip_.rowAt(towards) != nullptr;
  if (!touch.isOver()) {
    // Page 3 rests at -2 * CONTENT_WIDTH, and the drag is added to that.
    strip_.scrollToPosition({(1 - currentPage_) * CONTENT_WIDTH + (hasPage ? dx : 0), 0});
  } else if (hasPage && std::abs(dx) >= TURN_DISTANCE) {
    moveToPage(towards, 300ms);
  } else {
    moveToPage(currentPage_);
  }
  return true;
}

// currentPage_ changes when the scroll reports its end, not when it starts. Without a time the
// strip jumps, as for the first page or a swipe that was too short.
void FanbookReader::moveToPage(int page, Duration time) {
  isTurning_ = true;
  strip_.scrollToIndex(page, time, [this, page] {
    currentPage_ = page;
    isTurning_ = false;
  });
}

}  // namespace zq
