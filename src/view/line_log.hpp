// The list of the pages that have been read.
#pragma once

#include "view/button.hpp"
#include "view/widget/table_view.hpp"

namespace zq {

struct Page;

class LineLog : public View {
public:
  explicit LineLog(Ui& ui);

  /// A page without text adds nothing.
  void addPage(const Page& page, const std::string& talkerName);
  void clear() { tableView_.deleteAllRows(); }
  void show() { alpha = 1; }
  void hide() { alpha = 0; }

private:
  TapFilter& filter_ = add<TapFilter>({.color = {0, 0.8}});
  NineSlice& panel_ = addPanel("3x3_bg1.png", {.y = -50, .width = 1000, .height = 500});
  Button& closeButton_ = addFrameButton(atlas::COMMON, "btn_close",
                                        {.x = 440, .y = -244, .onTap = [this] { hide(); }});
  TableView& tableView_ = add<TableView>({.y = -50, .width = 800, .height = 400});
};

}  // namespace zq
