// Rows of tabs of which one is selected.
#pragma once

#include "view/view.hpp"

namespace zq {

/// What is left out is the bar's own.
struct TabColors {
  std::optional<Color> on;
  std::optional<Color> off;
  std::optional<Color> lock;
};

struct Tab {
  std::string id;
  std::string label;
  /// Makes a label other than a text, in the tab's group.
  std::function<DisplayObject&(View& tab)> makeLabel;
  /// Hears the id whenever the tab is selected, even if it was already.
  Callback<const std::string&> onPress;
  bool selected = false;

  // Of the rounded bar.
  std::optional<double> width;
  double fontSize = 23;
  TabColors fillColor;
  TabColors labelColor;

  // Of the image bar.
  std::string sheetPath;
  std::string imagePath;
  bool isLocked = false;
};

class TabBar : public View {
public:
  struct Options {
    double x = 0;
    double y = 0;
    double width = 800;
    /// Of the rounded bar's tabs.
    double height = 27;
    double gapX = 10;
    std::vector<Tab> buttons;
    TabColors fillColor;
    TabColors labelColor;
  };

  /// Does what a tap on each tab with that id does.
  void selectTab(const std::string& id);
  /// Locked tabs keep their selection.
  void allUnselected();
  std::optional<std::string> getSelected() const;

  /// The descriptions with their present state: a bar built from them starts where this one is.
  const std::vector<Tab>& tabs() const { return options_.buttons; }
  /// The group of the first tab with that id, or null.
  View* getTabBtn(const std::string& id) const;

protected:
  struct Palette {
    Color on;
    Color off;
    Color lock;
  };

  TabBar(Ui& ui, const Options& options, const Palette& fill, const Palette& label);

  double commonWidth() const;
  /// Labels the next tab and makes it work. `face` is the colour that shows its state.
  void finishTab(View& group, Color& face, const Text::Options& labelStyle);
  void setLocked(const std::string& id, bool isLocked);

  Options options_;

private:
  struct Parts {
    View* group;
    Color* face;
    DisplayObject* label;
  };

  void select(size_t index);
  void paint(size_t index, bool looksLocked);

  Palette fillPalette_;
  Palette labelPalette_;
  std::vector<Parts> parts_;
};

/// Black tabs whose outline shows the selection.
class RoundedRectTabBar : public TabBar {
public:
  RoundedRectTabBar(Ui& ui, const Options& options);
};

/// Tabs that are tinted frames of an atlas, and can be locked.
class CustomImageTabBar : public TabBar {
public:
  CustomImageTabBar(Ui& ui, const Options& options);

  void lock(const std::string& id) { setLocked(id, true); }
  void unlock(const std::string& id) { setLocked(id, false); }
};

}  // namespace zq
