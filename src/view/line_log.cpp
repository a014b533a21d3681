#include "view/line_log.hpp"

#include "model/line.hpp"

namespace zq {

LineLog::LineLog(Ui& ui) : View(ui) {
  hide();
}

void LineLog::addPage(const Page& page, const std::string& talkerName) {
  if (!page.text) {
    return;
  }
  Row& row = tableView_.insertRow(talkerName.empty() ? 110 : 140);
  double top = 20;
  if (!talkerName.empty()) {
    top += row.addText(talkerName, {.x = 20, .y = 10, .fontSize = 26, .anchorX = 0, .anchorY = 0})
               .bounds()
               .bottom();
  }
  // One run, which breaks only between phrases: where the page broke its rows, or after a mark.
  row.addMarkedText({.text = replaceAll(tr("「%s」", *page.text), "\n", MarkerText::SOFT_BREAK),
                     .left = 20,
                     .top = top,
                     .fontSize = 26,
                     .width = row.size.width - 26,
                     .keepsPhrases = true});
  tableView_.scrollToIndex(tableView_.getNumRows());
}

}  // namespace zq
