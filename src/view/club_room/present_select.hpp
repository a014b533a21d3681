// The page on which one character waits for a souvenir.
#pragma once

#include "view/club_room/chara_figure.hpp"
#include "view/club_room/present_rows.hpp"
#include "view/progress_bar.hpp"

namespace zq {

struct KizunaEvent;

/// Made hidden.
class PresentSelect : public View {
public:
  struct Options {
    // A reference, which `options_` keeps for the page's whole life, so the bag must outlive the
    // page.
    const PresentBag& presentBag;
    /// With the count held.
    Callback<const Present&, int> onSelect;
  };

  PresentSelect(Ui& ui, const Options& options);

  void show(const Character& chara, const KizunaEvent& event);
  void hide();
  /// Reads the bag again.
  void setPresentTable();
  void setKizunaEvent(const KizunaEvent& event);

  // Member initialisers run in the order of declaration, so the filter is added first, then the
  // background, the figure and the panels. Moving a declaration changes the order in which its
  // view is added.
  TapFilter& filter = add<TapFilter>({});
  Image& background =
      addImage("image/bg/main_living.jpg", {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  CharaFigure& spineChara = add<CharaFigure>(Placement{.x = -400, .y = -70, .scale = 0.8});

private:
  Options options_;
  // Loaded through the `ui` of the base class, which is built before the members. It is const and
  // read once; what `setPresentTable` reads again is the bag.
  const Presents presents_ = Presents::load(ui.files);

  NineSlice& bondPanel_ = addPanel("3x3_story_popup.png", {-400, 125, 430, 160});
  Text& eventName_ =
      addText("", {.x = -585, .y = 85, .fontSize = 22, .maxWidth = 250, .anchorX = 0});
  // Anchored on the right, while the event's name is anchored on the left: the name can reach from
  // -585 to -335, which leaves 120 for the points up to -215.
  Text& points_ =
      addText("", {.x = -215, .y = 85, .fontSize = 24, .color = colors::yellow, .anchorX = 1});
  ProgressBar& gauge_ = add<ProgressBar>(
      {.sheet = "image/ui/meter/meter_ties.png", .x = -400, .y = 125, .width = 370});
  Text& shortage_ = addText("", {.x = -400, .y = 166, .fontSize = 20});
  NineSlice& listPanel_ = addPanel("3x3_bg_with_line_neon.png", {230, -25, 780, 470});
  Text& title_ = addText(tr("どのおみやげをプレゼントするか選んでください"),
                         {.x = 230, .y = -210, .fontSize = 26});
  TableView& list_ = add<TableView>({.x = 230, .y = 2, .width = 720, .height = 360});
  Text& emptyText_ = addText(tr("おみやげがありません"), {.x = 230, .fontSize = 28, .color = 0.7});
};

}  // namespace zq
