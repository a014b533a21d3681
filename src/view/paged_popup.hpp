// The popup of pages, each with a picture on the left and a text on the right.
#pragma once

#include "extension/colors.hpp"
#include "model/tutorial_pages.hpp"
#include "view/titled_popup.hpp"

namespace zq {

class PagedPopup : public TitledPopup {
public:
  struct Options {
    std::string titleStr;
    std::string subtitle;
    double panelWidth = 1240;
    double panelHeight = 580;
    double panelX = 0;
    double panelY = -30;
    std::string bgSheet = NEON_PANEL;
  };

  PagedPopup(Ui& ui, const Options& options);

  /// `onAction` gets the `btnAction` of a page whose button was tapped; without it a tap does
  /// nothing.
  void setPages(std::vector<TutorialPage> pages, Callback<const std::string&> onAction = {});
  /// Counted from 1. Nothing changes when there is no such page.
  void showPage(int index);
  bool hasNextPage() const;
  int index() const { return index_; }

private:
  void addActionButton(const std::string& label, const std::string& action);

  Options options_;
  std::optional<std::vector<TutorialPage>> pages_;
  Callback<const std::string&> onAction_;
  int index_ = 1;

  View& plates_ = fg.addGroup();
  Text& subtitle_ = fg.addText(
      options_.subtitle, {.x = -225, .y = -195, .fontSize = 28, .color = Color::rgb(212, 62, 123)});
  MarkerText& message_ = fg.addMarkedText(
      {.text = "説明文がここに入ります", .left = 130, .top = -184, .fontSize = 23, .width = 380});
  Text& counter_ = fg.addText("1/2", {.y = 150, .fontSize = 20});
  Button& nextBtn_ =
      fg.addButton("3x3_btn_ok_pink.png", {.x = 190,
                                           .y = 180,
                                           .width = 220,
                                           .label = "次へ",
                                           .fontSize = 22,
                                           .invalidTime = 0ms,
                                           .onTap = [this] { showPage(index_ + 1); }});
  Button& backBtn_ =
      fg.addButton("3x3_btn_cancel.png", {.x = -170,
                                          .y = 180,
                                          .width = 180,
                                          .label = tr("前へ"),
                                          .fontSize = 20,
                                          .invalidTime = 0ms,
                                          .onTap = [this] { showPage(index_ - 1); }});
  /// The picture and the action button of the page.
  View& page_ = fg.addGroup();
};

}  // namespace zq
