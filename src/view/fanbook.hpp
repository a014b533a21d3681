// The reader of a fanbook: pages that are swiped, and a table of contents at the side.
#pragma once

#include "model/fanbook.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

class FanbookReader : public View {
public:
  explicit FanbookReader(Ui& ui);

  void show(const Fanbook& fanbook, Callback<> onHidden);
  void hide();

private:
  TableView& addMenu();
  void placeMenu();
  void fillMenu(const Fanbook& fanbook);
  void toggleMenu();
  bool onTouch(const Touch& touch);
  void moveToPage(int page, Duration time = {});

  /// Counted from 1.
  int currentPage_ = 1;
  bool isTurning_ = false;
  bool isMenuOut_ = true;
  Callback<> onHidden_;
  TapFilter& backdrop_ = add<TapFilter>({.color = BLACK});
  HorizontalTableView& strip_ =
      add<HorizontalTableView>({.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  Rect& tapArea_ = add<Rect>({.color = TRANSPARENT});
  /// Stands at the left edge of what the screen shows.
  View& edge_ = addGroup();
  View& menu_ = edge_.addGroup();
  TableView& contents_ = addMenu();
};

}  // namespace zq
