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
  row.addMarkedText({.text = replaceAll(tr("「%s」", *page.text), "\n", ""),
                     .left = 20,
                     .top = top,
                     .fontSize = 26,
                     .width = row.size.width - 26});
  tableView_.scrollToIndex(tableView_.getNumRows());
}

}  // namespace zq
