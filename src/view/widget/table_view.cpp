/*
 * Lays rows or columns end to end in a scroll view and remembers how each was drawn. Both
 * directions share append, which places a row at the running length_, grows the scroll area and
 * draws the row, and clear, which undoes it all. The derived lists differ in the axis, the
 * directions they lock and the edge that scrollToIndex aligns.
 */
#include "view/widget/table_view.hpp"

namespace zq {

namespace {

/// A list's frame and looks, with the directions in which it may scroll.
template <class Options>
ScrollView::Options scrollOptions(const Options& options, ScrollView::Options directions) {
  directions.x = options.x;
  directions.y = options.y;
  directions.width = options.width;
  directions.height = options.height;
  directions.backgroundColor = options.backgroundColor;
  directions.hideScrollBar = options.hideScrollBar;
  return directions;
}

}  // namespace

ListView::ListView(Ui& ui, const ScrollView::Options& options, bool isVertical)
    : ScrollView(ui.stage, options), ui_(ui), isVertical_(isVertical) {}

void ListView::reloadData() {
  // A copy is needed because clear empties entries_, while the extents and render callbacks are
  // still wanted to build the rows again.
  const std::vector<Entry> entries = entries_;
  clear();
  for (const Entry& entry : entries) {
    append(entry.extent, entry.render);
  }
}

Row* ListView::rowAt(int index) const {
  return index >= 1 && index <= count() ? entries_[index - 1].row.get() : nullptr;
}

Row& ListView::append(double extent, Render render) {
  const Size size = isVertical_ ? Size{width(), extent} : Size{extent, height()};
  Row& row = content().adopt(std::make_unique<Row>(ui_, count() + 1, size));
  (isVertical_ ? row.y : row.x) = length_;
  // The row is registered and counted before it is drawn, so render can already find it through
  // rowAt.
  entries_.push_back({extent, render, row});
  length_ += extent;
  isVertical_ ? setScrollHeight(length_) : setScrollWidth(length_);
  render(row);
  return row;
}

void ListView::clear() {
  length_ = 0;
  // The entries are taken out first, so onRemove_ sees an empty list, and rows it might add are
  // not removed by this loop.
  for (Entry& entry : std::exchange(entries_, {})) {
    // The reference is weak: a row that has already gone is not announced.
    if (entry.row) {
      onRemove_(*entry.row);
    }
    entry.row.remove();
  }
}

double ListView::extentOf(int count) const {
  double extent = 0;
  // A count beyond the end gives the whole length, and one of zero or less gives 0.
  for (int i = 0; i < std::min(count, this->count()); ++i) {
    extent += entries_[i].extent;
  }
  return extent;
}

TableView::TableView(Ui& ui, const Options& options)
    : ListView(ui, scrollOptions(options, {.horizontalScrollDisabled = true}), true) {}

void TableView::scrollToIndex(int index, Duration time, Callback<> onComplete) {
  // With rows of 100, index 3 has 200 above it and scrolls to -200.
  scrollToPosition({0, -extentOf(index - 1)}, time, std::move(onComplete));
}

HorizontalTableView::HorizontalTableView(Ui& ui, const Options& options)
    : ListView(ui,
               scrollOptions(options, {.horizontalScrollDisabled = options.horizontalScrollDisabled,
                                       .verticalScrollDisabled = true}),
               false) {
  onRemove_ = options.onColRemove;
}

void HorizontalTableView::scrollToIndex(int index, Duration time, Callback<> onComplete) {
  // In a view 300 wide with columns of 100, index 5 scrolls to 300 - 500 = -200. Index 2 would
  // give 100, which is cut to 0 so that no space opens before the first column.
  scrollToPosition({std::min(0.0, width() - extentOf(index)), 0}, time, std::move(onComplete));
}

}  // namespace zq
