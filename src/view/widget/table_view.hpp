// Lists that draw each row once, when it is inserted, and keep it alive while they scroll.
#pragma once

#include "platform/widget/scroll_view.hpp"
#include "view/view.hpp"

namespace zq {

/// A row or a column of a list. Its origin is its top-left corner.
class Row : public View {
public:
  Row(Ui& ui, int index, Size size)
      : View(ui), index(index), size(size), centerX(size.width / 2), centerY(size.height / 2) {}

  /// Counted from 1.
  const int index;
  const Size size;
  const double centerX;
  const double centerY;
};

/// What the two directions share. A list's x and y are its centre.
class ListView : public ScrollView {
public:
  using Render = Callback<Row&>;

  /// Draws every row anew.
  void reloadData();
  /// Null when there is no row with that number.
  Row* rowAt(int index) const;

protected:
  ListView(Ui& ui, const ScrollView::Options& options, bool isVertical);

  Row& append(double extent, Render render);
  void clear();
  /// The extent of the first rows together.
  double extentOf(int count) const;
  int count() const { return static_cast<int>(entries_.size()); }

  Callback<Row&> onRemove_;

private:
  struct Entry {
    double extent;
    Render render;
    Weak<Row> row;
  };

  Ui& ui_;
  bool isVertical_;
  std::vector<Entry> entries_;
  double length_ = 0;
};

///     list.insertRow(100, [name](Row& row) { row.addText(name, {row.centerX, row.centerY}); });
class TableView : public ListView {
public:
  struct Options {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    Color backgroundColor = TRANSPARENT;
    bool hideScrollBar = true;
  };

  TableView(Ui& ui, const Options& options);

  /// `render` draws the row at once, and again at each `reloadData`. A list that never reloads may
  /// leave it out and draw into the answer.
  Row& insertRow(double rowHeight, Render render = {}) { return append(rowHeight, render); }
  /// The position stays where it is.
  void deleteAllRows() { clear(); }
  int getNumRows() const { return count(); }
  /// Brings the top of that row, counted from 1, to the top of the view, even past the end.
  void scrollToIndex(int index, Duration time = {}, Callback<> onComplete = {});
};

class HorizontalTableView : public ListView {
public:
  struct Options {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    Color backgroundColor = TRANSPARENT;
    bool hideScrollBar = false;
    /// For a list that is paged by code.
    bool horizontalScrollDisabled = false;
    Callback<Row&> onColRemove;
  };

  HorizontalTableView(Ui& ui, const Options& options);

  Row& insertCol(double colWidth, Render render = {}) { return append(colWidth, render); }
  void deleteAllCols() { clear(); }
  /// Brings the right edge of that column to the right edge of the view, unless it shows anyway.
  void scrollToIndex(int index, Duration time = {}, Callback<> onComplete = {});
};

}  // namespace zq
