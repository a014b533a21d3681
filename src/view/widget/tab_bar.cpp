/*
 * Keeps a row of tabs in step with their descriptions in options_.buttons, which hold the selected
 * and locked states. A derived constructor draws each tab and hands it to finishTab, which records
 * its parts under the same index as its description. Taps and selectTab meet in select, which
 * changes the state, repaints and then tells the tab's handler; paint works out the colours from
 * the state alone and the looksLocked flag.
 */
#include "view/widget/tab_bar.hpp"

#include "core/lists.hpp"

namespace zq {

TabBar::TabBar(Ui& ui, const Options& options, const Palette& fill, const Palette& label)
    : View(ui), options_(options), fillPalette_(fill), labelPalette_(label) {
  moveTo(options.x, options.y);
}

void TabBar::selectTab(const std::string& id) {
  for (size_t index = 0; index < tabs().size(); ++index) {
    if (tabs()[index].id == id) {
      // Each selection clears the one before it, so of several tabs with this id the last unlocked
      // one stays selected.
      select(index);
    }
  }
}

void TabBar::allUnselected() {
  for (size_t index = 0; index < tabs().size(); ++index) {
    if (!tabs()[index].isLocked) {
      options_.buttons[index].selected = false;
      paint(index, false);
    }
  }
}

std::optional<std::string> TabBar::getSelected() const {
  const Tab* tab = findIf(tabs(), &Tab::selected);
  return tab ? std::optional(tab->id) : std::nullopt;
}

View* TabBar::getTabBtn(const std::string& id) const {
  const auto found = std::ranges::find(tabs(), id, &Tab::id);
  return found == tabs().end() ? nullptr : parts_[found - tabs().begin()].group;
}

double TabBar::commonWidth() const {
  // A bar 800 wide with 4 tabs and a gap of 10 gives 800 / 4 - 10 = 190.
  return options_.width / static_cast<double>(tabs().size()) - options_.gapX;
}

void TabBar::finishTab(View& group, Color& face, const Text::Options& labelStyle) {
  // The number of finished tabs serves as the index of the next, so this must be called once for
  // each tab, in the order of tabs().
  const size_t index = parts_.size();
  const Tab& tab = tabs()[index];
  DisplayObject& label =
      tab.makeLabel ? tab.makeLabel(group) : group.addText(tab.label, labelStyle);
  if (tab.makeLabel) {
    label.moveTo(0, 0);
  }
  parts_.push_back({&group, &face, &label});
  group.setOnTap([this, index] { select(index); });
  // A tab that starts both locked and selected is shown as selected; setLocked later paints it by
  // the lock alone.
  paint(index, tab.isLocked && !tab.selected);
}

void TabBar::setLocked(const std::string& id, bool isLocked) {
  for (size_t index = 0; index < tabs().size(); ++index) {
    if (tabs()[index].id == id) {
      options_.buttons[index].isLocked = isLocked;
      paint(index, isLocked);
    }
  }
}

void TabBar::select(size_t index) {
  Tab& tab = options_.buttons[index];
  if (!tab.isLocked) {
    allUnselected();
    tab.selected = true;
    paint(index, false);
    // The handler comes last, so that it finds the new selection already stored and painted.
    tab.onPress(tab.id);
  }
}

void TabBar::paint(size_t index, bool looksLocked) {
  const Tab& tab = tabs()[index];
  // The state is picked at each level by itself: first the tab's colours, then the bar's, then the
  // palette's. A tab that sets only `on` therefore still gets its `off` and `lock` from further
  // down.
  const auto pick = [&](const auto& colors) {
    return looksLocked ? colors.lock : tab.selected ? colors.on : colors.off;
  };
  *parts_[index].face =
      pick(tab.fillColor).value_or(pick(options_.fillColor).value_or(pick(fillPalette_)));
  parts_[index].label->setFillColor(
      pick(tab.labelColor).value_or(pick(options_.labelColor).value_or(pick(labelPalette_))));
}

RoundedRectTabBar::RoundedRectTabBar(Ui& ui, const Options& options)
    : TabBar(ui, options, {.on = Color::rgb(235, 59, 141), .off = 0.6}, {.on = WHITE, .off = 0.6}) {
  View& row = addGroup();
  double left = 0;
  for (const Tab& tab : tabs()) {
    const double width = tab.width.value_or(commonWidth());
    View& group = row.addGroup(left + width / 2, 0);
    Rect& plate = group.add<Rect>(
        {.width = width, .height = options.height, .color = BLACK, .strokeWidth = 3});
    finishTab(group, plate.strokeColor, {.fontSize = tab.fontSize, .maxWidth = width - 8});
    left += width + options.gapX;
  }
  // The sum holds one gap too many. Two tabs of 100 with a gap of 10 give 220, so the row is 210
  // wide and starts at -105, centred on the bar.
  row.x = -(left - options.gapX) / 2;
}

CustomImageTabBar::CustomImageTabBar(Ui& ui, const Options& options)
    : TabBar(ui, options, {Color::rgb(93, 193, 163), 67 / 255.0, 0.3}, {WHITE, BLACK, 0.3}) {
  for (int number = 1; const Tab& tab : tabs()) {
    // Each gap lies to the left of its tab. With a width of 800, 4 tabs and a gap of 10, the first
    // centre is 10 + 95 - 400 = -295, and the last tab's right edge falls on 400.
    View& group =
        addGroup(options.gapX * number + commonWidth() * (number - 0.5) - options.width / 2, 0);
    finishTab(group, group.addFrame(tab.sheetPath, tab.imagePath).tint, {.y = -2, .fontSize = 18});
    ++number;
  }
}

}  // namespace zq
